#pragma once
// The columns a listing report takes from a grid or a grid view, and their placement on the
// listing's column header and detail bands.

#include "platform/db/FieldType.h"

#include <QList>
#include <QString>

class PageFrameReport;
class QAbstractItemView;

namespace report {
class Band;
}

namespace db {
class Dataset;
}

struct ListingColumn {
    QString title;
    QString fieldName;
    QString mask;     // the column's display mask; empty: the field's display format
    double width = 0; // report pixels
    Qt::Alignment titleAlignment = Qt::AlignLeft;
    Qt::Alignment alignment = Qt::AlignLeft; // the column's cell alignment
    bool visible = true;
    db::FieldType type = db::FieldType::Unknown;
};

/// The dataset a grid or view shows (through the module's dataset model); nullptr when none.
db::Dataset* listingDataset(const QAbstractItemView* view);
/// The columns of a grid or view in order, hidden ones included.
QList<ListingColumn> listingColumns(const QAbstractItemView* view);

/// Adds a column's title label to the column header band, 10 report pixels after its rightmost
/// item, and its field to the detail band with the same left and width. When the field reaches
/// beyond the detail band of a portrait page the page turns to landscape once and the footer's
/// right-hand items move 328 report pixels right; when it still reaches beyond, both items are
/// taken out again. Returns whether the column was kept.
bool placeListingColumn(PageFrameReport& report, report::Band& header, report::Band& detail,
                        const ListingColumn& column, Qt::Alignment labelAlignment,
                        Qt::Alignment fieldAlignment);
