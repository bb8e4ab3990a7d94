#include "GridCellDelegate.h"

#include "DBGrid.h"
#include "DatasetModel.h"

#include <QPainter>

namespace ui {

GridCellDelegate::GridCellDelegate(DBGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

void GridCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    const GridCell cell = grid_->cellToDraw(index.row(), index.column());
    painter->save();
    painter->fillRect(option.rect, cell.background);
    painter->setFont(cell.font);
    painter->setPen(cell.fontColor);
    const QRect textRect = option.rect.adjusted(2, 0, -2, 0);
    const Qt::Alignment alignment = grid_->datasetModel()->cellAlignment(index.column()) | Qt::AlignVCenter;
    const QString text = QFontMetrics(cell.font).elidedText(cell.text, Qt::ElideRight, textRect.width());
    painter->drawText(textRect, int(alignment), text);
    painter->restore();
}

} // namespace ui
