/*
 * Builds the page frame that listings share: a page header band with the logo, a title aligned to
 * the band's right edge and a rule, and a page footer band with a rule, the product line, the
 * print time and the page number. The helpers give every text item auto-size with zero width and a
 * fixed text height, and every rule the full printable portrait width. After both bands are
 * filled, the constructor looks each item up by name into the public pointers that derived
 * listings and placeListingColumn use. The logo is read only in beforePrint, through
 * CarregaLogotipo.
 */
#include "PageFrameReport.h"

#include "platform/report/Units.h"

#include "bridge/SharedRoutines.h"

using report::px;

namespace {
// Marks on the logo image that the logo was loaded for this report.
constexpr int kLogoLoaded = 1;
constexpr double kPrintablePortraitWidth = 718; // 190 mm
constexpr double kFooterTextTop = 10;
constexpr double kTextHeight = 17;

// The width starts at zero because autoSize lets the report size the label to its text.
report::ReportItem label(const QString& name, double left, double top, const QString& text) {
    return {.name = name,
            .kind = report::ItemKind::Label,
            .rect = QRectF(px(left), px(top), 0, px(kTextHeight)),
            .text = text,
            .autoSize = true};
}

report::ReportItem sysData(const QString& name, double left, report::SysDataKind kind) {
    return {.name = name,
            .kind = report::ItemKind::SysData,
            .rect = QRectF(px(left), px(kFooterTextTop), 0, px(kTextHeight)),
            .sysData = kind,
            .autoSize = true};
}

// A rule always spans the printable width of a portrait page, whatever the page's orientation
// later becomes.
report::ReportItem line(const QString& name, double top) {
    return {.name = name,
            .kind = report::ItemKind::Line,
            .rect = QRectF(0, px(top), px(kPrintablePortraitWidth), 0)};
}
} // namespace

PageFrameReport::PageFrameReport(const PageFrameMeasures& m, QObject* parent) : report::Report(parent) {
    setOrientation(QPageLayout::Portrait);
    setMargins(QMarginsF(10, 10, 10, 10));
    setFont(QFont(QStringLiteral("Arial"), 10));

    report::Band& header =
        addBand(report::BandKind::PageHeader, QStringLiteral("QRBand2"), px(m.headerHeight));
    header.add({.name = QStringLiteral("QRImage1"),
                .kind = report::ItemKind::Image,
                .rect = QRectF(px(2), px(1), px(m.logoWidth), px(m.logoHeight))});
    // The title is aligned to the band's right edge and so follows the page width when a listing
    // turns landscape.
    report::ReportItem title = label(QStringLiteral("QRLabel1"), 0, 12, tr("Título do Relatório"));
    title.rect.setHeight(px(23));
    title.font = m.titleFont;
    title.alignment = Qt::AlignRight;
    title.alignToBandRight = true;
    header.add(std::move(title));
    header.add(line(m.headerLine, 49));

    report::Band& footer =
        addBand(report::BandKind::PageFooter, QStringLiteral("QRBand4"), px(m.footerHeight));
    footer.add(line(m.footerLine, 1));
    footer.add(label(QStringLiteral("QRLabel4"), 2, kFooterTextTop, m.productLine));
    footer.add(label(QStringLiteral("QRLabel5"), m.emissaoLeft, kFooterTextTop, tr("Emissão:")));
    footer.add(sysData(QStringLiteral("QRSysData1"), m.printTimeLeft, report::SysDataKind::DateTime));
    footer.add(label(QStringLiteral("QRLabel6"), m.paginaLeft, kFooterTextTop, tr("Página:")));
    report::ReportItem pageNumber =
        sysData(QStringLiteral("QRSysData2"), m.pageNumberLeft, report::SysDataKind::PageNumber);
    pageNumber.alignment = Qt::AlignRight;
    pageNumber.alignToBandRight = true;
    footer.add(std::move(pageNumber));

    // These pointers are looked up by name only after all items have been added to both bands.
    QRBand2 = &header;
    QRBand4 = &footer;
    QRImage1 = header.item(QStringLiteral("QRImage1"));
    QRLabel1 = header.item(QStringLiteral("QRLabel1"));
    QRLabel4 = footer.item(QStringLiteral("QRLabel4"));
    QRLabel5 = footer.item(QStringLiteral("QRLabel5"));
    QRSysData1 = footer.item(QStringLiteral("QRSysData1"));
    QRLabel6 = footer.item(QStringLiteral("QRLabel6"));
    QRSysData2 = footer.item(QStringLiteral("QRSysData2"));
    // The logo is loaded when the report prints, not when it is built, so building a report that
    // is never printed reads no logo.
    beforePrint = [this] { CarregaLogotipo(); };
}

void PageFrameReport::CarregaLogotipo() {
    report::ReportItem& image = *QRImage1;
    // The tag marks the image once it is loaded, so printing the same report again does not read
    // the logo a second time.
    if (!image.enabled || image.tag == kLogoLoaded)
        return;
    image.tag = kLogoLoaded;
    // The picture is cleared before the read, so a missing logo leaves it empty rather than
    // keeping an old one.
    image.image = QImage();
    // A logo that cannot be read is left out (and logged) by LogotipoEmpresa.
    if (const std::optional<QImage> logo = bridge::LogotipoEmpresa())
        image.image = *logo;
}
