#pragma once
// A grid cell as the cell-drawing hook sees it: where it is, what it shows and how it will be
// drawn. The hook may change text, font, font colour and background.

#include "GridColumn.h"

#include <QColor>
#include <QFont>
#include <QVariant>

namespace db {
class Dataset;
class Field;
} // namespace db

namespace ui {

struct GridCell {
    int row = -1;
    int column = -1;
    const GridColumn* columnDef = nullptr;
    db::Field* field = nullptr; // nullptr when the column's field is missing
    const db::Dataset* dataset = nullptr;
    bool selected = false; // the cell is in the grid's current row
    bool focused = false;  // the grid has the focus
    QString text;
    QFont font;
    QColor fontColor;
    QColor background;

    /// Value of any field of the cell's row (the row drawn, not the dataset's current row).
    QVariant value(const QString& fieldName) const;
};

} // namespace ui
