#pragma once
// The two colours of entry controls: the system menu colour for a locked control (disabled or
// read-only) and the system window colour for one the user may type in.

#include <QColor>

class QWidget;

namespace ui {

/// Background of a locked entry control (Windows' menu colour: the palette's window grey).
QColor lockedColor();
/// Background of an entry control the user may type in.
QColor unlockedColor();
/// Paints a control's background in the locked or the unlocked colour.
void paintLocked(QWidget* control, bool locked);

} // namespace ui
