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
    /// Appends up to maxRows rows to cells, stride cells per row (the columns first, the rest left
    /// null); false once the result is exhausted. A date column may deliver its stored text as a
    /// QByteArray, which the reader turns into a date-time when the value is asked for.
    virtual bool fetch(int maxRows, std::vector<QVariant>& cells, int stride) = 0;
};

} // namespace db
