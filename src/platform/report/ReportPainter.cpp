#include "ReportPainter.h"

#include "Units.h"

#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <stdexcept>

namespace report {

namespace {
QPageLayout pageLayoutOf(const Page& page) {
    return QPageLayout(QPageSize(QPageSize::A4), page.orientation, QMarginsF(0, 0, 0, 0),
                       QPageLayout::Millimeter);
}

QRectF onDevice(const QRectF& rect, double dotsPerInch) {
    return QRectF(toDevice(rect.left(), dotsPerInch), toDevice(rect.top(), dotsPerInch),
                  toDevice(rect.width(), dotsPerInch), toDevice(rect.height(), dotsPerInch));
}
} // namespace

void ReportPainter::paintPage(const Page& page, QPainter& painter, double dotsPerInch) {
    painter.save();
    for (const PlacedItem& item : page.items) {
        const QRectF rect = onDevice(item.rect, dotsPerInch);
        switch (item.kind) {
        case PlacedItem::Kind::Fill:
            painter.fillRect(rect, item.color);
            break;
        case PlacedItem::Kind::Line:
            painter.setPen(QPen(Qt::black, std::max(1.0, toDevice(0.25, dotsPerInch))));
            painter.drawLine(rect.topLeft(), rect.topRight());
            break;
        case PlacedItem::Kind::Image:
            if (!item.image.isNull())
                painter.drawImage(rect, item.image);
            break;
        case PlacedItem::Kind::Text: {
            painter.setPen(Qt::black);
            painter.setFont(item.font);
            const int flags = int(item.alignment & Qt::AlignHorizontal_Mask) | Qt::AlignTop |
                              (item.wordWrap ? int(Qt::TextWordWrap) : 0);
            painter.drawText(rect, flags, item.text);
            break;
        }
        }
    }
    painter.restore();
}

void ReportPainter::print(const Document& document, QPagedPaintDevice& device) {
    if (document.isEmpty())
        return;
    device.setPageLayout(pageLayoutOf(document.pages.front()));
    QPainter painter;
    if (!painter.begin(&device))
        throw std::runtime_error(tr("Não foi possível iniciar a impressão").toStdString());
    bool first = true;
    for (const Page& page : document.pages) {
        if (!first) {
            device.setPageLayout(pageLayoutOf(page));
            device.newPage();
        }
        first = false;
        paintPage(page, painter, device.logicalDpiX());
    }
    painter.end();
}

void ReportPainter::exportPdf(const Document& document, const QString& fileName) {
    QPdfWriter writer(fileName);
    writer.setTitle(document.title);
    writer.setCreator(QStringLiteral("TORVA - Sistemas Corporativos"));
    writer.setResolution(kPdfDotsPerInch);
    print(document, writer);
}

} // namespace report
