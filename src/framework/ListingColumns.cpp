/*
 * Turns the columns of a view backed by a ui::DatasetModel into ListingColumn values, and places
 * each one on a listing's header and detail bands. listingDataset and listingColumns both go
 * through modelOf, so a null view, or a model of any other class, gives nullptr and an empty list.
 * placeListingColumn starts each column after whatever the header band already holds, so the order
 * of the calls sets the order of the columns from left to right. A column that does not fit a
 * portrait page can turn the whole report to landscape, which happens at most once.
 */
#include "ListingColumns.h"

#include "PageFrameReport.h"

#include "platform/db/Dataset.h"
#include "platform/report/Units.h"
#include "platform/ui/DatasetModel.h"

#include <QAbstractItemView>
#include <QTableView>

using report::px;

namespace {
constexpr double kColumnGap = 10;       // report pixels between columns
constexpr double kLandscapeShift = 328; // report pixels the footer's right-hand items move
// Report pixels are converted to millimetres; a column that ends exactly at the band's edge fits.
constexpr double kTolerance = 1e-6;

// qobject_cast gives nullptr when the model is not a ui::DatasetModel, and so does a null view.
const ui::DatasetModel* modelOf(const QAbstractItemView* view) {
    return view ? qobject_cast<const ui::DatasetModel*>(view->model()) : nullptr;
}
} // namespace

db::Dataset* listingDataset(const QAbstractItemView* view) {
    const ui::DatasetModel* model = modelOf(view);
    return model ? model->dataSet() : nullptr;
}

QList<ListingColumn> listingColumns(const QAbstractItemView* view) {
    QList<ListingColumn> columns;
    const ui::DatasetModel* model = modelOf(view);
    if (!model)
        return columns;
    const auto* table = qobject_cast<const QTableView*>(view);
    for (int c = 0; c < model->columns().size(); ++c) {
        const ui::GridColumn& grid = model->columns().at(c);
        const db::Field* field = model->columnField(c);
        ListingColumn column;
        // A column with no title of its own is headed by its field name.
        column.title = grid.title.isEmpty() ? grid.fieldName : grid.title;
        column.fieldName = grid.fieldName;
        column.mask = grid.displayMask;
        // Automatic columns have the width the grid gave them for their contents.
        column.width = model->hasOwnColumns() || !table ? grid.width : table->columnWidth(c);
        column.titleAlignment = grid.titleAlignment;
        column.alignment = model->cellAlignment(c);
        column.visible = grid.visible;
        // A column the model binds to no field still gets listed, with the Unknown type.
        column.type = field ? field->dataType() : db::FieldType::Unknown;
        columns << column;
    }
    return columns;
}

bool placeListingColumn(PageFrameReport& report, report::Band& header, report::Band& detail,
                        const ListingColumn& column, Qt::Alignment labelAlignment,
                        Qt::Alignment fieldAlignment) {
    // The new column starts one gap after the header's rightmost item, so each call lands to the
    // right of the columns placed before it.
    const double left = header.rightmostEdge() + px(kColumnGap);
    const QRectF headerRect(left, 0, px(column.width), header.height);
    QFont bold = header.font.value_or(report.font());
    bold.setBold(true);
    report::ReportItem& label = header.add({.name = QStringLiteral("QRLabel_") + column.fieldName,
                                            .kind = report::ItemKind::Label,
                                            .rect = headerRect,
                                            .text = column.title,
                                            .alignment = labelAlignment,
                                            .font = bold,
                                            .maxWidth = px(column.width)});
    report::ReportItem& field = detail.add({.name = QStringLiteral("QRDBText_") + column.fieldName,
                                            .kind = report::ItemKind::DataField,
                                            .rect = QRectF(left, 0, px(column.width), detail.height),
                                            .fieldName = column.fieldName,
                                            .mask = column.mask,
                                            .alignment = fieldAlignment});
    // This is a lambda rather than a value because bandWidth() grows once the page turns to
    // landscape, and the second check must see the new width.
    const auto beyondBand = [&] { return field.rect.right() > report.bandWidth() + kTolerance; };
    // The turn happens only from portrait, so the footer items shift right once per report however
    // many columns overflow.
    if (beyondBand() && report.orientation() == QPageLayout::Portrait) {
        report.setOrientation(QPageLayout::Landscape);
        for (report::ReportItem* item :
             {report.QRLabel5, report.QRSysData1, report.QRLabel6, report.QRSysData2})
            item->rect.translate(px(kLandscapeShift), 0);
    }
    // Still too wide on landscape: the label and the field are both taken out, so the header and
    // detail bands keep the same columns.
    if (beyondBand()) {
        header.remove(&label);
        detail.remove(&field);
        return false;
    }
    return true;
}
