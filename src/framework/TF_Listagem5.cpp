/*
 * Lists a data grid or an item view on the second-generation frame. The constructor adds header
 * and detail bands and reshapes the frame. Each CriaRelatorio binds the source's dataset, then
 * places columns through placeListingColumn, with one alignment for label and field chosen by
 * field type.
 */
#include "TF_Listagem5.h"

#include "platform/report/Units.h"
#include "platform/ui/DBGrid.h"

using report::px;

namespace {
// Only Integer and Float count as numbers; any other type is aligned left.
bool isNumber(db::FieldType type) {
    return type == db::FieldType::Integer || type == db::FieldType::Float;
}

Qt::Alignment gridAlignment(const ListingColumn& column) {
    return isNumber(column.type) ? Qt::AlignRight : Qt::AlignLeft;
}

// The views right-align texts and dates as well as numbers.
Qt::Alignment viewAlignment(const ListingColumn& column) {
    // A DateTime column goes right here but left under gridAlignment; types other than these four
    // go left in both.
    const bool right = isNumber(column.type) || column.type == db::FieldType::String ||
                       column.type == db::FieldType::DateTime;
    return right ? Qt::AlignRight : Qt::AlignLeft;
}
} // namespace

TF_Listagem5::TF_Listagem5(QObject* parent) : TF_Relatorio_Default5(parent) {
    setObjectName(QStringLiteral("TF_Listagem5"));
    ColumnHeaderBand1 = &addBand(report::BandKind::ColumnHeader, QStringLiteral("ColumnHeaderBand1"), px(20));
    ColumnHeaderBand1->color = Qt::lightGray;
    DetailBand1 = &addBand(report::BandKind::Detail, QStringLiteral("DetailBand1"), px(17));
    DetailBand1->color = Qt::white;

    // The rules of the frame give way to a line along the top of the footer.
    QRShape2->enabled = false;
    ShapeRodape->enabled = false;
    QRBand4->frameTop = true;
    // A taller header band, with the title lowered and the logo 61 px high to fill it.
    QRBand2->height = px(66);
    QRLabel1->rect.moveTop(px(40));
    QRImage1->rect.setHeight(px(61));
    QRLabel5->rect.moveLeft(px(393));
    QRSysData1->rect.moveLeft(px(451));
}

void TF_Listagem5::CriaRelatorio(ui::DBGrid* Grid) {
    setDataSet(listingDataset(Grid));
    if (!dataSet())
        return;
    // Unlike TF_Listagem, hidden grid columns are listed too.
    for (const ListingColumn& column : listingColumns(Grid))
        AdicionaColuna(column, gridAlignment(column));
}

void TF_Listagem5::CriaRelatorio(QAbstractItemView* view, ViewKind kind) {
    setDataSet(listingDataset(view));
    if (!dataSet())
        return;
    for (const ListingColumn& column : listingColumns(view))
        if (kind == ViewKind::Table || column.visible)
            AdicionaColuna(column, viewAlignment(column));
}

bool TF_Listagem5::AdicionaColuna(const ListingColumn& column, Qt::Alignment alignment) {
    return placeListingColumn(*this, *ColumnHeaderBand1, *DetailBand1, column, alignment, alignment);
}
