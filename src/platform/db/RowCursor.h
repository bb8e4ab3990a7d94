#pragma once
// A statement's open result, read forward in batches.

#include "FieldType.h"

#include <QString>

#include <vector>

namespace db {

struct ColumnInfo {
    QString name;
    FieldType type = FieldType::Unknown; // Unknown: decided from the first values read
    /// Declared size: a text's most characters, a number's most digits; 0 when none is declared.
    int size = 0;
    /// A number's declared digits after the decimal point; -1 when none is declared.
    int scale = -1;
};

class CellStore;

class RowCursor {
public:
    virtual ~RowCursor() = default;
    virtual const std::vector<ColumnInfo>& columns() const = 0;
    /// Appends up to maxRows rows to the store (the columns first, any further cells left null);
    /// false once the result is exhausted. A date column may deliver its stored text, which the
    /// store reads as a date-time when the value is asked for.
    virtual bool fetch(int maxRows, CellStore& store) = 0;
};

} // namespace db
