/*
 * Paints per-column summary texts in a strip under a table. Each text is placed from the view's
 * column positions at paint time, so the footer only needs repainting when the header's sections
 * change.
 */
#include "GridFooter.h"

#include <QHeaderView>
#include <QPainter>
#include <QTableView>

namespace ui {

GridFooter::GridFooter(QTableView* view) : QWidget(view), view_(view) {
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
    // Repaint when the columns move under it.
    connect(view->horizontalHeader(), &QHeaderView::sectionResized, this, [this] { update(); });
    connect(view->horizontalHeader(), &QHeaderView::geometriesChanged, this, [this] { update(); });
    connect(view->horizontalHeader(), &QHeaderView::sectionMoved, this, [this] { update(); });
}

void GridFooter::setText(int column, const QString& text, Qt::Alignment alignment) {
    // Text and alignment are kept per column index; a new call replaces the column's earlier text.
    texts_[column] = text;
    alignments_[column] = alignment;
    update();
}

void GridFooter::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawLine(0, 0, width(), 0);
    painter.setPen(palette().color(QPalette::ButtonText));
    for (auto it = texts_.cbegin(); it != texts_.cend(); ++it) {
        const int column = it.key();
        if (view_->isColumnHidden(column))
            continue;
        // Inset 2 pixels on each side and starts below the separator line at y 0;
        // columnViewportPosition already includes horizontal scrolling.
        const QRect cell(view_->columnViewportPosition(column) + 2, 1, view_->columnWidth(column) - 4,
                         height() - 1);
        painter.drawText(cell, int(alignments_.value(column) | Qt::AlignVCenter), it.value());
    }
}

} // namespace ui
