#pragma once
// Focus moves shared by the windows' Enter rules.

class QAbstractItemView;
class QWidget;

namespace ui {

/// Moves the focus from the window's focused control to the next one in tab order, as Tab does;
/// false when no other control can take it.
bool focusNextControl(QWidget* window);

/// Selects the next visible column of the view's current row, the first one after the last.
void selectNextColumn(QAbstractItemView* view);

/// The item view the widget belongs to: the widget itself, or the view whose cell editor it is.
QAbstractItemView* owningItemView(QWidget* widget);

/// True for multi-line text boxes (plain and rich text edits).
bool isMultiLineTextBox(const QWidget* widget);

} // namespace ui
