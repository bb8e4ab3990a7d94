/*
 * Moves keyboard focus through a window and through the columns of an item view. focusNextControl
 * follows the focus chain from the focused widget, or from the window when the focus is elsewhere,
 * and stops at the first widget that takes Tab focus. selectNextColumn moves the current index one
 * column right in the order the header shows, wrapping round. owningItemView and
 * isMultiLineTextBox let callers tell where a widget sits and what kind of text box it is.
 */
#include "FocusNavigation.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTextEdit>
#include <QTreeView>

namespace ui {

namespace {

// Widgets with a focus proxy are skipped because the proxy itself also appears in the chain.
bool takesTabFocus(const QWidget* widget, const QWidget* window) {
    return widget->window() == window && widget->isVisible() && widget->isEnabled() &&
           (widget->focusPolicy() & Qt::TabFocus) && !widget->focusProxy();
}

// Only table and tree views have a column header; other views use the model's column order.
QHeaderView* columnHeader(QAbstractItemView* view) {
    if (auto* table = qobject_cast<QTableView*>(view))
        return table->horizontalHeader();
    if (auto* tree = qobject_cast<QTreeView*>(view))
        return tree->header();
    return nullptr;
}

} // namespace

bool focusNextControl(QWidget* window) {
    QWidget* focus = QApplication::focusWidget();
    if (!focus || focus->window() != window)
        focus = window;
    // The walk stops when it comes back round to the starting widget, so it ends with false when
    // nothing else takes Tab focus.
    for (QWidget* next = focus->nextInFocusChain(); next && next != focus; next = next->nextInFocusChain()) {
        if (takesTabFocus(next, window)) {
            next->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return false;
}

void selectNextColumn(QAbstractItemView* view) {
    const QModelIndex current = view->currentIndex();
    if (!current.isValid())
        return;
    const QAbstractItemModel* model = current.model();
    // A valid current index means at least one column, so the modulo below never divides by zero.
    const int columns = model->columnCount(current.parent());
    QHeaderView* header = columnHeader(view);
    // Walk the columns in the order shown, skipping hidden ones, wrapping from the last to the first.
    const int start = header ? header->visualIndex(current.column()) : current.column();
    for (int step = 1; step <= columns; ++step) {
        // With 4 columns and the current one shown last (visual 3), step 1 wraps to visual 0.
        // After a full round it reaches the current column again, so the index stays put when
        // every other column is hidden.
        const int visual = (start + step) % columns;
        const int logical = header ? header->logicalIndex(visual) : visual;
        if (header && header->isSectionHidden(logical))
            continue;
        view->setCurrentIndex(model->index(current.row(), logical, current.parent()));
        return;
    }
}

QAbstractItemView* owningItemView(QWidget* widget) {
    // Stops at the window, so an editor inside a grid finds that grid and never a view in a parent
    // window.
    for (QWidget* w = widget; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        if (auto* view = qobject_cast<QAbstractItemView*>(w))
            return view;
    }
    return nullptr;
}

bool isMultiLineTextBox(const QWidget* widget) {
    return qobject_cast<const QPlainTextEdit*>(widget) || qobject_cast<const QTextEdit*>(widget);
}

} // namespace ui
