#pragma once
// Rows of a statement run through Qt SQL, for connections other than SQLite.

#include "RowCursor.h"

#include <QSqlQuery>

namespace db {

class QtSqlCursor : public RowCursor {
public:
    /// Takes an executed, forward-only query.
    explicit QtSqlCursor(QSqlQuery query);

    const std::vector<ColumnInfo>& columns() const override { return columns_; }
    bool fetch(int maxRows, CellStore& store) override;

    static FieldType typeOfMeta(int metaType);

private:
    QSqlQuery query_;
    std::vector<ColumnInfo> columns_;
    bool done_ = false;
};

} // namespace db
