/*
 * Turns laid-out pages, measured in millimetres, into painter calls. paintPage converts each
 * item's rect to device units and draws it by kind, saving and restoring painter state around the
 * page. PagedOutput asks for its device only when the first page arrives, and sets each page's
 * layout before drawing it. print and exportPdf feed whole documents through it.
 */
#include "ReportPainter.h"

#include "Units.h"

#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <stdexcept>

namespace report {

namespace {
// Every page is A4 with zero margins, and only the orientation comes from the page.
QPageLayout pageLayoutOf(const Page& page) {
    return QPageLayout(QPageSize(QPageSize::A4), page.orientation, QMarginsF(0, 0, 0, 0),
                       QPageLayout::Millimeter);
}

// Each edge is converted on its own: at 300 dpi, 10 mm becomes 10*300/25.4 ≈ 118.1 units.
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
            // Lines are 0.25 mm thick but never under one device unit, which matters only below
            // 101.6 dpi. Only the rect's top edge is drawn.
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
            // Only the horizontal alignment is kept, so text always starts at the top of its rect.
            const int flags = int(item.alignment & Qt::AlignHorizontal_Mask) | Qt::AlignTop |
                              (item.wordWrap ? int(Qt::TextWordWrap) : 0);
            painter.drawText(rect, flags, item.text);
            break;
        }
        }
    }
    painter.restore();
}

std::unique_ptr<QPdfWriter> ReportPainter::pdfWriter(const QString& fileName, const QString& title) {
    auto writer = std::make_unique<QPdfWriter>(fileName);
    writer->setTitle(title);
    writer->setCreator(QStringLiteral("TORVA - Sistemas Corporativos"));
    writer->setResolution(kPdfDotsPerInch);
    return writer;
}

void ReportPainter::print(const Document& document, QPagedPaintDevice& device) {
    PagedOutput output([&device]() -> QPagedPaintDevice& { return device; });
    for (const Page& page : document.pages)
        output.add(page);
    output.finish();
}

void ReportPainter::exportPdf(const Document& document, const QString& fileName) {
    if (document.isEmpty())
        return;
    const std::unique_ptr<QPdfWriter> writer = pdfWriter(fileName, document.title);
    print(document, *writer);
}

PagedOutput::PagedOutput(std::function<QPagedPaintDevice&()> device) : deviceOf_(std::move(device)) {}

PagedOutput::~PagedOutput() {
    if (painter_.isActive())
        painter_.end();
}

void PagedOutput::add(const Page& page) {
    // The first page creates the device and sets its layout before the painter begins on it.
    if (!device_) {
        device_ = &deviceOf_();
        device_->setPageLayout(pageLayoutOf(page));
        if (!painter_.begin(device_))
            throw std::runtime_error(tr("Não foi possível iniciar a impressão").toStdString());
    } else {
        // Later pages set their layout before newPage(), so orientation may change per page.
        device_->setPageLayout(pageLayoutOf(page));
        device_->newPage();
    }
    ReportPainter::paintPage(page, painter_, device_->logicalDpiX());
    ++pages_;
}

void PagedOutput::finish() {
    if (painter_.isActive())
        painter_.end();
}

} // namespace report
