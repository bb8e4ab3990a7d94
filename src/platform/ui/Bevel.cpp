/*
 * Paints a bevel at the widget's bottom: a dark line one row above the last row, and a light line
 * on the last row.
 */
#include "Bevel.h"

#include <QPainter>

namespace ui {

Bevel::Bevel(const QString& objectName, QWidget* parent) : QWidget(parent) {
    setObjectName(objectName);
}

void Bevel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int bottom = height() - 1;
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawLine(0, bottom - 1, width() - 1, bottom - 1);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(0, bottom, width() - 1, bottom);
}

} // namespace ui
