#pragma once
// A statement's open result, read forward in batches.

#include "FieldType.h"

#include <QString>
#include <QVariant>

#include <vector>

namespace db {

struct ColumnInfo {
    QString name;
    FieldType type = FieldType::Unknown; // Unknown: decided from the first values read
};

class RowCursor {
public:
    virtual ~RowCursor() = default;
    virtual const std::vector<ColumnInfo>& columns() const = 0;
    /// Appends up to maxRows rows (one QVariant per column) to out; false once the result is exhausted.
    virtual bool fetch(int maxRows, std::vector<std::vector<QVariant>>& out) = 0;
};

} // namespace db
