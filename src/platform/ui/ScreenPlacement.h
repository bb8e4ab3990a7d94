#pragma once
// Where a window opens.

class QWidget;

namespace ui {

/// Moves a window so that its frame is centred on the screen the user works on: that of the active
/// window, else the window's own. A window without a parent is otherwise placed by the window
/// system, which may put it in the screen's top-left corner.
void centreOnScreen(QWidget* window);

} // namespace ui
