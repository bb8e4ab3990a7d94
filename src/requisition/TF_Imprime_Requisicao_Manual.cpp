/*
 * Builds the printed requisition as three bands positioned in millimetres: a column header, a
 * detail band and a summary band. The column header combines translated labels with fields of the
 * header dataset. The detail band has one data item per item column, and the summary band holds
 * the item count. Placement comes from constant tables, and each header field is pushed right when
 * its label, measured in the current language, runs past the field's nominal left edge.
 * B_PrintClick creates the report, titles it from the header's current row and previews it only
 * when the item dataset has rows, freeing the report afterwards.
 */
#include "TF_Imprime_Requisicao_Manual.h"

#include "platform/db/Dataset.h"
#include "platform/report/ReportPreview.h"
#include "platform/report/Units.h"

#include <QWidget>

#include <algorithm>

namespace requisition {

namespace {
constexpr double kBodyPoints = 8;
constexpr double kColumnHeaderHeight = 15.9;
constexpr double kColumnHeaderRule = 14.8;
constexpr double kDetailHeight = 4.5;
constexpr double kDetailTop = 0.3;
constexpr double kSummaryHeight = 7.1;
constexpr double kSummaryTop = 2.4;
constexpr double kTextHeight = 3.6;

// Shared by labels and header fields, with different meanings. For labels, width 0 lets the label
// size itself to its text. For header fields, width is the x position the field must stop before,
// or 0 for the band's right edge, and text is null.
struct Place {
    const char* name;
    double top;
    double left;
    double width; // 0: the item grows with its text
    const char* text;
    Qt::Alignment alignment = Qt::AlignLeft;
};

// Labels of the column header, in millimetres from the band's top-left corner.
constexpr Place kLabels[] = {
    {"QRLabelData", 0.3, 0.5, 0, QT_TRANSLATE_NOOP("requisition::TF_Imprime_Requisicao_Manual", "Data :")},
    {"QRLabelSolicitante", 0.3, 38.6, 0,
     QT_TRANSLATE_NOOP("requisition::TF_Imprime_Requisicao_Manual", "Solicitante :")},
    {"QRLabelDocumento", 0.3, 119.1, 0,
     QT_TRANSLATE_NOOP("requisition::TF_Imprime_Requisicao_Manual", "Documento :")},
    {"QRLabelObservacoes", 5.0, 34.1, 0,
     QT_TRANSLATE_NOOP("requisition::TF_Imprime_Requisicao_Manual", "Observações :")},
    {"QRLabelCodigo", 10.8, 0.5, 0, QT_TRANSLATE_NOOP("requisition::TF_Imprime_Requisicao_Manual", "Código")},
    {"QRLabelMaterial", 10.8, 16.9, 0,
     QT_TRANSLATE_NOOP("requisition::TF_Imprime_Requisicao_Manual", "Material")},
    {"QRLabelObjetoCusto", 10.8, 79.1, 0,
     QT_TRANSLATE_NOOP("requisition::TF_Imprime_Requisicao_Manual", "Obj. Custo")},
    {"QRLabelAlmoxarifado", 10.8, 94.5, 0,
     QT_TRANSLATE_NOOP("requisition::TF_Imprime_Requisicao_Manual", "Almox.")},
    {"QRLabelQuantidade", 10.8, 104.5, 24.3,
     QT_TRANSLATE_NOOP("requisition::TF_Imprime_Requisicao_Manual", "Quantidade"), Qt::AlignRight},
    {"QRLabelUnidade", 10.8, 129.9, 0, QT_TRANSLATE_NOOP("requisition::TF_Imprime_Requisicao_Manual", "Un.")},
    {"QRLabelQuantidadePrincipal", 10.8, 135.5, 26.2,
     QT_TRANSLATE_NOOP("requisition::TF_Imprime_Requisicao_Manual", "Quantidade Principal"), Qt::AlignRight},
    {"QRLabelUnidadePrincipal", 10.8, 162.5, 0,
     QT_TRANSLATE_NOOP("requisition::TF_Imprime_Requisicao_Manual", "Un.")},
    {"QRLabelValor", 10.6, 169.3, 20.4,
     QT_TRANSLATE_NOOP("requisition::TF_Imprime_Requisicao_Manual", "Valor"), Qt::AlignRight},
};

// Header fields of the column header; they grow with their text up to the next label (width: where
// that is; 0: the band's right edge), where they are cut with an ellipsis. The observations wrap
// between their place and the band's right edge instead, and the column titles move down below them.
constexpr double kFieldGap = 1.0;
// Each non-zero width is the left edge of the label that follows on the same line. DATA stops at
// 38.6, where "Solicitante :" begins, and FUNCIONARIO stops at 119.1, where "Documento :" begins.
constexpr Place kHeaderFields[] = {
    {"DATA", 0.3, 9.3, 38.6, nullptr},
    {"FUNCIONARIO", 0.3, 54.8, 119.1, nullptr},
    {"DOCUMENTO", 0.3, 136.5, 0, nullptr},
    {"OBSERVACOES", 5.0, 54.8, 0, nullptr},
};
// Matched by name in the constructor to pick the one field that wraps instead of being cut.
constexpr QLatin1StringView kWrappedField("OBSERVACOES");

// Room for a three-letter unit ("PCT"), up to where the quantity beside it begins.
constexpr double kUnitWidth = 5.8;

// One detail column of the item dataset; width serves both as the item's box and as its maximum
// width.
struct ItemField {
    const char* field;
    double left;
    double width;
    Qt::Alignment alignment;
    const char* mask; // empty: as the field displays it
};

constexpr ItemField kItemFields[] = {
    {"CODIGO_MATERIAL", 0.5, 15.1, Qt::AlignLeft, ""},
    {"Nome Material", 16.7, 61.4, Qt::AlignLeft, ""},
    {"CODIGO_OBJETO_CUSTO", 78.8, 13.5, Qt::AlignLeft, ""},
    {"CODIGO_ALMOXARIFADO", 93.9, 9.0, Qt::AlignRight, ""},
    {"QUANTIDADE_DIGITADA_RET", 107.7, 21.2, Qt::AlignRight, ",0.000"},
    {"CODIGO_UNIDADE_DIGITADA_RET", 129.9, kUnitWidth, Qt::AlignLeft, ""},
    {"QUANTIDADE_RETIRADA", 135.2, 26.2, Qt::AlignRight, ",0.000"},
    {"CODIGO_UNIDADE_MEDIDA", 162.5, kUnitWidth, Qt::AlignLeft, ""},
    {"VALOR_SAIDA", 168.3, 21.4, Qt::AlignRight, ",0.00"},
};

// The label a header field follows: the nearest one left of it on its line.
const Place* labelBefore(const Place& field) {
    // Tops are compared exactly, which holds because fields and labels on one line use the same
    // literals. For example, DATA at (0.3, 9.3) finds only "Data :" at 0.5, because "Solicitante
    // :" at 38.6 lies to its right. OBSERVACOES at top 5.0 finds "Observações :", the only label
    // on that line.
    const Place* before = nullptr;
    for (const Place& label : kLabels)
        if (label.top == field.top && label.left < field.left && (!before || label.left > before->left))
            before = &label;
    return before;
}

} // namespace

// Keeps references to both datasets, so they must outlive the report. The item dataset drives the
// report, while header items name header_ explicitly.
TF_Imprime_Requisicao_Manual::TF_Imprime_Requisicao_Manual(db::Dataset& Q_Requisicao,
                                                           db::Dataset& Q_Item_Requisicao, QObject* parent)
    : TF_Relatorio_Default(parent), header_(Q_Requisicao), items_(Q_Item_Requisicao) {
    setObjectName(QStringLiteral("F_Imprime_Requisicao_Manual"));
    QFont body = font();
    body.setPointSizeF(kBodyPoints);
    setFont(body); // the frame's footer texts take it too
    setDataSet(&items_);

    ColumnHeaderBand1 =
        &addBand(report::BandKind::ColumnHeader, QStringLiteral("ColumnHeaderBand1"), kColumnHeaderHeight);
    // Labels are translated when the report is built; only those with width 0 size themselves to
    // their text.
    for (const Place& label : kLabels)
        ColumnHeaderBand1->add({.name = QLatin1StringView(label.name),
                                .rect = QRectF(label.left, label.top, label.width, kTextHeight),
                                .text = tr(label.text),
                                .alignment = label.alignment,
                                .autoSize = label.width == 0});
    for (const Place& field : kHeaderFields) {
        // After its label, however long the label is in the user's language.
        const Place* label = labelBefore(field);
        // Example: if "Solicitante :" measured 18 mm, 38.6 + 18 + 1 = 57.6 exceeds 54.8, so
        // FUNCIONARIO starts at 57.6 instead. A short label leaves the field at its table
        // position.
        const double left =
            label ? std::max(field.left, label->left + report::textWidth(font(), tr(label->text)) + kFieldGap)
                  : field.left;
        // Example: DATA with its label fitting gives 38.6 − 1 − 9.3 = 28.3 mm of room. A width of
        // 0 gives the room from left up to the band's right edge.
        const double limit = (field.width > 0 ? field.width - kFieldGap : bandWidth()) - left;
        const bool wraps = QLatin1StringView(field.name) == kWrappedField;
        // The wrapped field gets a fixed box of that room and wraps inside it. The others size
        // themselves to their text with the room as their ceiling.
        ColumnHeaderBand1->add({.name = QStringLiteral("QRDBText_") + QLatin1StringView(field.name),
                                .kind = report::ItemKind::DataField,
                                .rect = QRectF(left, field.top, wraps ? limit : 0, kTextHeight),
                                .fieldName = QLatin1StringView(field.name),
                                .dataset = &header_,
                                .autoSize = !wraps,
                                .maxWidth = wraps ? 0 : limit,
                                .wordWrap = wraps});
    }
    // A horizontal line of zero height across the whole band, under the column titles.
    ColumnHeaderBand1->add({.name = QStringLiteral("QRShapeColunas"),
                            .kind = report::ItemKind::Line,
                            .rect = QRectF(0, kColumnHeaderRule, bandWidth(), 0)});

    DetailBand1 = &addBand(report::BandKind::Detail, QStringLiteral("DetailBand1"), kDetailHeight);
    for (const ItemField& item : kItemFields)
        DetailBand1->add({.name = QLatin1StringView(item.field),
                          .kind = report::ItemKind::DataField,
                          .rect = QRectF(item.left, kDetailTop, item.width, kTextHeight),
                          .fieldName = QLatin1StringView(item.field),
                          .mask = QLatin1StringView(item.mask),
                          .alignment = item.alignment,
                          .maxWidth = item.width});

    // The summary places its label at 141 mm and the count at 160.9 mm, under the
    // principal-quantity column.
    SummaryBand1 = &addBand(report::BandKind::Summary, QStringLiteral("SummaryBand1"), kSummaryHeight);
    SummaryBand1->add({.name = QStringLiteral("QRLabelTotal"),
                       .rect = QRectF(141.0, kSummaryTop, 0, kTextHeight),
                       .text = tr("Total de Itens :"),
                       .autoSize = true});
    SummaryBand1->add({.name = QStringLiteral("QRExprTotal"),
                       .kind = report::ItemKind::Count,
                       .rect = QRectF(160.9, kSummaryTop, 26.2, kTextHeight),
                       .mask = QStringLiteral("0")});
}

void TF_Imprime_Requisicao_Manual::TituloRequisicao() {
    // Reads the header's current row at the moment of the call, so the title reflects whichever
    // requisition row is current then.
    QRLabel1->text =
        tr("Requisição : ") + header_.fieldByName(QStringLiteral("ANO_REQUISICAO")).displayText() +
        QStringLiteral(" / ") + header_.fieldByName(QStringLiteral("NUMERO_REQUISICAO")).displayText();
}

bool TF_Imprime_Requisicao_Manual::temItens() const {
    // A closed item dataset counts as having no items, the same as an empty one.
    return items_.isOpen() && !items_.isEmpty();
}

void TF_Imprime_Requisicao_Manual::B_PrintClick(db::Dataset& Q_Requisicao, db::Dataset& Q_Item_Requisicao,
                                                QWidget* owner) {
    // Owned by the window while it lives; freed here when the preview ends or an error interrupts.
    const std::unique_ptr<TF_Imprime_Requisicao_Manual> printout =
        std::make_unique<TF_Imprime_Requisicao_Manual>(Q_Requisicao, Q_Item_Requisicao, owner);
    printout->TituloRequisicao();
    // With no items the function returns silently, without a message or a preview.
    if (printout->temItens())
        report::ReportPreview::run(*printout, owner);
}

} // namespace requisition
