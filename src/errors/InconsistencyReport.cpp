/*
 * Builds the inconsistency report's layout in code. A page header holds the title, the company and
 * period labels, the column titles and a rule; a detail band holds one data field per column; a
 * page footer holds the product line, print date and page number. kColumns drives both the header
 * titles and the detail fields. pplbEmpresa and pplbPeriodo point at header items whose text
 * starts empty.
 */
#include "InconsistencyReport.h"

namespace errors {

namespace {
// Heights in millimetres. The 30 mm header holds the title at 0, the labels at 9 and 14.5, the
// column titles at 22 (ending at 26.5) and the rule at 28.
constexpr double kHeaderHeight = 30;
constexpr double kTitlesTop = 22;
constexpr double kDetailHeight = 5;
constexpr double kFooterHeight = 8;
constexpr double kTextHeight = 4.5;

// One entry of kColumns: the dataset field, its untranslated title, and the placement and
// alignment shared by its header title and detail field.
struct Column {
    const char* field;
    const char* title;
    double left;
    double width;
    Qt::Alignment alignment;
};

// Left edges and widths in millimetres across the 190 mm of the page.
constexpr Column kColumns[] = {
    {"CODIGO_EMPRESA", QT_TRANSLATE_NOOP("errors::InconsistencyReport", "Empresa"), 0, 15, Qt::AlignRight},
    {"DATA", QT_TRANSLATE_NOOP("errors::InconsistencyReport", "Data"), 18, 22, Qt::AlignLeft},
    {"CHAVE", QT_TRANSLATE_NOOP("errors::InconsistencyReport", "Chave"), 41, 18, Qt::AlignRight},
    {"ESPECIE", QT_TRANSLATE_NOOP("errors::InconsistencyReport", "Espécie"), 62, 18, Qt::AlignLeft},
    {"DOCUMENTO", QT_TRANSLATE_NOOP("errors::InconsistencyReport", "Documento"), 82, 25, Qt::AlignLeft},
    {"DESCRICAO_ERRO", QT_TRANSLATE_NOOP("errors::InconsistencyReport", "Descrição"), 109, 81, Qt::AlignLeft},
};

// An auto-sized label with width 0 and the fixed text height, so it widens to fit its text from
// the given left edge.
report::ReportItem text(const QString& name, double left, double top, const QString& value) {
    return {.name = name, .rect = QRectF(left, top, 0, kTextHeight), .text = value, .autoSize = true};
}
} // namespace

InconsistencyReport::InconsistencyReport(db::Dataset* inconsistencies, QObject* parent)
    : report::Report(parent) {
    setObjectName(QStringLiteral("Relatorio"));
    setTitle(tr("Relação Inconsistências Contabilização"));
    setFont(QFont(QStringLiteral("Arial"), 9));
    setDataSet(inconsistencies);

    report::Band& header = addBand(report::BandKind::PageHeader, QStringLiteral("HeaderBand"), kHeaderHeight);
    QFont titleFont(QStringLiteral("Arial"), 14);
    titleFont.setBold(true);
    header.add({.name = QStringLiteral("ppTitulo"),
                .rect = QRectF(0, 0, bandWidth(), 7),
                .text = tr("Relação Inconsistências Contabilização"),
                .alignment = Qt::AlignHCenter,
                .font = titleFont});
    header.add(text(QStringLiteral("ppEmpresa"), 0, 9, tr("Empresa:")));
    // Keeps the address of the item that add returns, so the company text can be written through
    // it later.
    pplbEmpresa = &header.add(text(QStringLiteral("pplbEmpresa"), 18, 9, QString()));
    header.add(text(QStringLiteral("ppPeriodo"), 0, 14.5, tr("Período:")));
    pplbPeriodo = &header.add(text(QStringLiteral("pplbPeriodo"), 18, 14.5, QString()));
    QFont bold = font();
    bold.setBold(true);
    report::Band& detail = addBand(report::BandKind::Detail, QStringLiteral("DetailBand"), kDetailHeight);
    for (const Column& column : kColumns) {
        // The detail item is named after the field and its header title gets the prefix ppTitulo_;
        // for example, DATA and ppTitulo_DATA both sit at left 18 with width 22.
        const QString field = QLatin1StringView(column.field);
        header.add({.name = QStringLiteral("ppTitulo_") + field,
                    .rect = QRectF(column.left, kTitlesTop, column.width, kTextHeight),
                    .text = tr(column.title),
                    .alignment = column.alignment,
                    .font = bold});
        // The description prints in full, growing with its text.
        const bool memo = field == QLatin1StringView("DESCRICAO_ERRO");
        detail.add({.name = field,
                    .kind = report::ItemKind::DataField,
                    .rect = QRectF(column.left, 0.5, column.width, kTextHeight),
                    .fieldName = field,
                    .alignment = column.alignment,
                    .wordWrap = memo});
    }
    header.add({.name = QStringLiteral("ppLinha"),
                .kind = report::ItemKind::Line,
                .rect = QRectF(0, 28, bandWidth(), 0)});

    report::Band& footer = addBand(report::BandKind::PageFooter, QStringLiteral("FooterBand"), kFooterHeight);
    footer.frameTop = true;
    // The product line is passed as it stands, not through tr like the other labels.
    footer.add(text(QStringLiteral("ppRodape"), 0, 2, QStringLiteral("Torva - Sistemas Corporativos - RB")));
    footer.add(text(QStringLiteral("ppEmissao"), 120, 2, tr("Emissão:")));
    footer.add({.name = QStringLiteral("ppDataEmissao"),
                .kind = report::ItemKind::SysData,
                .rect = QRectF(135, 2, 0, kTextHeight),
                .sysData = report::SysDataKind::Date,
                .autoSize = true});
    footer.add(text(QStringLiteral("ppPag"), 168, 2, tr("Pag.:")));
    // The page number is right-aligned against the band's right edge rather than sitting at its
    // nominal left of 180.
    footer.add({.name = QStringLiteral("ppPagina"),
                .kind = report::ItemKind::SysData,
                .rect = QRectF(180, 2, 0, kTextHeight),
                .sysData = report::SysDataKind::PageNumber,
                .alignment = Qt::AlignRight,
                .autoSize = true,
                .alignToBandRight = true});
}

} // namespace errors
