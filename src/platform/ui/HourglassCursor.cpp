/*
 * Pushes the wait cursor on construction and pops it on destruction through Qt's override-cursor
 * stack.
 */
#include "HourglassCursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace ui {

HourglassCursor::HourglassCursor() {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

HourglassCursor::~HourglassCursor() {
    QGuiApplication::restoreOverrideCursor();
}

} // namespace ui
