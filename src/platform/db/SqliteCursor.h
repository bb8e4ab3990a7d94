#pragma once
// Rows of a prepared SQLite statement, stepped through the C API as they are asked for.

#include "RowCursor.h"

#include <QDateTime>

struct sqlite3_stmt;

namespace db {

class SqliteCursor : public RowCursor {
public:
    /// Takes ownership of a prepared, bound statement that has not been stepped yet.
    explicit SqliteCursor(sqlite3_stmt* stmt);
    ~SqliteCursor() override;
    SqliteCursor(const SqliteCursor&) = delete;
    SqliteCursor& operator=(const SqliteCursor&) = delete;

    const std::vector<ColumnInfo>& columns() const override { return columns_; }
    bool fetch(int maxRows, CellStore& store) override;

    /// Field type of a declared column type ("VARCHAR2(40)", "NUMBER(12,2)", "DATE", ...; null reads
    /// as none).
    static FieldType typeOfDeclared(const char* declared);
    /// The size and scale written in a declared type's parentheses ("VARCHAR2(30)", "NUMBER(15,3)").
    static void sizeOfDeclared(const char* declared, ColumnInfo& column);
    /// Date-time of a stored text 'YYYY-MM-DD HH:MM:SS' or 'YYYY-MM-DD'; invalid for anything else.
    static QDateTime parseStoredDate(const char* text, int length);

private:
    void read(CellStore& store, size_t row, int column);
    void decideOpenTypes(const CellStore& store, size_t firstRow);

    sqlite3_stmt* stmt_;
    std::vector<ColumnInfo> columns_;
    bool typesDecided_ = false;
    bool done_ = false;
};

} // namespace db
