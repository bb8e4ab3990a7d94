#include "ControlColours.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

namespace ui {

QColor lockedColor() {
    return QApplication::palette().color(QPalette::Active, QPalette::Window);
}

QColor unlockedColor() {
    return QApplication::palette().color(QPalette::Active, QPalette::Base);
}

void paintLocked(QWidget* control, bool locked) {
    if (!control)
        return;
    QPalette palette = control->palette();
    const QColor colour = locked ? lockedColor() : unlockedColor();
    // All groups: a disabled control keeps the colour it was given instead of the style's grey.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Base, colour);
    control->setPalette(palette);
    control->setAutoFillBackground(true);
}

} // namespace ui
