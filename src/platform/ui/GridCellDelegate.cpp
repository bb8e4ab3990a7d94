/*
 * Paints each grid cell from the GridCell the grid builds for it, and shows the full text as a
 * tooltip only when the painted text had to be cut. Paint and helpEvent both measure against the
 * same inset rectangle, so the tooltip appears exactly when painting added an ellipsis.
 */
#include "GridCellDelegate.h"

#include "DBGrid.h"
#include "DatasetModel.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace ui {

namespace {
// The room a cell's text has inside the cell.
QRect textRectOf(const QRect& cellRect) {
    // Two pixels of padding on each side, so a 100-pixel-wide cell leaves 96 pixels for text.
    return cellRect.adjusted(2, 0, -2, 0);
}
} // namespace

GridCellDelegate::GridCellDelegate(DBGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

void GridCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    const GridCell cell = grid_->cellToDraw(index.row(), index.column());
    painter->save();
    painter->fillRect(option.rect, cell.background);
    painter->setFont(cell.font);
    painter->setPen(cell.fontColor);
    const QRect textRect = textRectOf(option.rect);
    // The model's column alignment decides the horizontal placement; vertical centring is always
    // added.
    const Qt::Alignment alignment = grid_->datasetModel()->cellAlignment(index.column()) | Qt::AlignVCenter;
    const QString text = QFontMetrics(cell.font).elidedText(cell.text, Qt::ElideRight, textRect.width());
    painter->drawText(textRect, int(alignment), text);
    painter->restore();
}

bool GridCellDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                 const QStyleOptionViewItem& option, const QModelIndex& index) {
    if (event->type() != QEvent::ToolTip || !index.isValid())
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    // A text cut to its column shows whole as the cell's tooltip; a text that fits has none.
    const GridCell cell = grid_->cellToDraw(index.row(), index.column());
    if (QFontMetrics(cell.font).horizontalAdvance(cell.text) > textRectOf(option.rect).width())
        QToolTip::showText(event->globalPos(), cell.text, view->viewport(), option.rect);
    else
        QToolTip::hideText();
    // Tooltip events for valid cells are always consumed here, so the base delegate never shows a
    // tooltip of its own for them.
    return true;
}

} // namespace ui
