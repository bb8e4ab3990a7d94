/*
 * Lists a data grid on the first-generation frame. The constructor adds a grey column header band
 * and a white detail band and reshapes the frame. CriaRelatorio then binds the grid's dataset and
 * places each visible column through placeListingColumn.
 */
#include "TF_Listagem.h"

#include "platform/report/Units.h"
#include "platform/ui/DBGrid.h"

using report::px;

TF_Listagem::TF_Listagem(QObject* parent) : TF_Relatorio_Default(parent) {
    setObjectName(QStringLiteral("TF_Listagem"));
    ColumnHeaderBand1 = &addBand(report::BandKind::ColumnHeader, QStringLiteral("ColumnHeaderBand1"), px(18));
    ColumnHeaderBand1->color = Qt::lightGray;
    DetailBand1 = &addBand(report::BandKind::Detail, QStringLiteral("DetailBand1"), px(14));
    DetailBand1->color = Qt::white;
    DetailBand1->font = QFont(QStringLiteral("Arial"), 9);

    // The rules of the frame give way to a line along the top of the footer.
    QRShape1->enabled = false;
    QRShape2->enabled = false;
    QRBand4->frameTop = true;
    QRBand2->height = px(49);
    QRLabel5->rect.moveLeft(px(435));
    QRSysData1->rect.moveLeft(px(496));
    QRLabel6->rect.moveLeft(px(624));
    QRSysData2->rect.moveLeft(px(676));
    // The page number gets a fixed left position and left alignment instead of following the
    // band's right edge.
    QRSysData2->alignToBandRight = false;
    QRSysData2->alignment = Qt::AlignLeft;
}

void TF_Listagem::CriaRelatorio(ui::DBGrid* Grid) {
    setDataSet(listingDataset(Grid));
    if (!dataSet())
        return;
    for (const ListingColumn& column : listingColumns(Grid))
        if (column.visible)
            AdicionaColuna(column);
}

bool TF_Listagem::AdicionaColuna(const ListingColumn& column) {
    // The header label takes the column's title alignment, the detail field its data alignment.
    return placeListingColumn(*this, *ColumnHeaderBand1, *DetailBand1, column, column.titleAlignment,
                              column.alignment);
}
