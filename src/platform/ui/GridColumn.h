#pragma once
// One column of a data grid: the field it shows and how (title, width, alignment, colour, mask).

#include <QColor>
#include <QString>

namespace ui {

struct GridColumn {
    QString fieldName;
    QString title; // empty: the field name
    int width = 64;
    Qt::Alignment alignment; // empty: numbers right, everything else left
    Qt::Alignment titleAlignment = Qt::AlignLeft;
    QColor color;        // cell background; invalid: the grid's window colour
    QColor fontColor;    // invalid: the grid's text colour
    QString displayMask; // empty: the field's display format
    bool readOnly = false;
    bool visible = true;
};

} // namespace ui
