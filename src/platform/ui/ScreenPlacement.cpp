/*
 * Centres a window's frame on the available area of the active window's screen, or of the window's
 * own screen when that window is active.
 */
#include "ScreenPlacement.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

namespace ui {

void centreOnScreen(QWidget* window) {
    const QWidget* active = QApplication::activeWindow();
    QScreen* screen = active && active != window ? active->screen() : window->screen();
    if (!screen)
        return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

} // namespace ui
