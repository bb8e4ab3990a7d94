/*
 * Reads any field of the drawn row; an empty QVariant when there is no dataset or no such field.
 */
#include "GridCell.h"

#include "platform/db/Dataset.h"

namespace ui {

QVariant GridCell::value(const QString& fieldName) const {
    const db::Field* f = dataset ? dataset->findField(fieldName) : nullptr;
    return f ? dataset->valueAt(row, f->index()) : QVariant();
}

} // namespace ui
