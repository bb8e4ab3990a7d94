#pragma once
// Draws the cells of a data grid as the grid decides them (DBGrid::cellToDraw): colours and font
// after the cell-drawing hook, text with the cell's alignment, cut with an ellipsis where it does not
// fit; the cut text shows whole as the cell's tooltip.

#include <QStyledItemDelegate>

namespace ui {

class DBGrid;

class GridCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit GridCellDelegate(DBGrid* grid);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

private:
    DBGrid* grid_;
};

} // namespace ui
