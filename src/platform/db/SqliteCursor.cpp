/*
 * Reads a prepared SQLite statement's rows into a CellStore in batches and works out each column's
 * type and size. The constructor derives type, declared size and scale from each column's declared
 * type text. fetch steps the statement and copies each cell by its stored kind through read. After
 * the first batch, decideOpenTypes fills in any type still Unknown from the values just read. The
 * cursor owns the statement and finalizes it when destroyed.
 */
#include "SqliteCursor.h"

#include "CellStore.h"
#include "DatabaseError.h"

#include <sqlite3.h>

#include <QDateTime>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <string_view>

namespace db {

SqliteCursor::SqliteCursor(sqlite3_stmt* stmt) : stmt_(stmt) {
    const int n = sqlite3_column_count(stmt_);
    columns_.resize(size_t(n));
    for (int i = 0; i < n; ++i) {
        columns_[size_t(i)].name = QString::fromUtf8(sqlite3_column_name(stmt_, i));
        // The declared type is null for an expression column, which makes the type Unknown and
        // leaves size and scale at their defaults.
        const char* declared = sqlite3_column_decltype(stmt_, i);
        columns_[size_t(i)].type = typeOfDeclared(declared);
        sizeOfDeclared(declared, columns_[size_t(i)]);
    }
}

// The number after the first '(' is the size: VARCHAR(40) gives size 40, NUMBER(12, 2) gives size
// 12 and scale 2, and NUMBER(12) gives scale 0. Only String, Integer and Float columns are sized;
// a missing or non-positive number changes nothing.
void SqliteCursor::sizeOfDeclared(const char* declared, ColumnInfo& column) {
    const char* open = declared ? std::strchr(declared, '(') : nullptr;
    if (!open || (column.type != FieldType::String && column.type != FieldType::Integer &&
                  column.type != FieldType::Float))
        return;
    char* end = nullptr;
    const long size = std::strtol(open + 1, &end, 10);
    if (end == open + 1 || size <= 0)
        return;
    column.size = int(size);
    if (column.type == FieldType::String)
        return;
    while (*end == ' ')
        ++end;
    column.scale = *end == ',' ? int(std::strtol(end + 1, nullptr, 10)) : 0;
}

SqliteCursor::~SqliteCursor() {
    sqlite3_finalize(stmt_);
}

// On SQLite's own bytes: a dataset opens its statement again and again, and each column's type is
// read at every opening.
FieldType SqliteCursor::typeOfDeclared(const char* declared) {
    // Works on an upper-cased copy with surrounding white space trimmed, so the tests below ignore
    // case and padding.
    std::string t;
    for (const char* c = declared ? declared : ""; *c; ++c)
        t += char(std::toupper(static_cast<unsigned char>(*c)));
    const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!t.empty() && blank(t.back()))
        t.pop_back();
    const std::string_view v = std::string_view(t).substr(
        std::min(t.size(), size_t(std::find_if_not(t.begin(), t.end(), blank) - t.begin())));
    const auto has = [v](std::string_view part) { return v.find(part) != std::string_view::npos; };
    if (v.empty())
        return FieldType::Unknown;
    // Test order settles overlaps: any name containing INT (INTEGER, BIGINT) is Integer, and
    // NUMBER is reached only when none of the earlier parts occurs.
    if (has("INT"))
        return FieldType::Integer;
    if (has("DATE") || has("TIME"))
        return FieldType::DateTime;
    if (has("CHAR") || has("CLOB") || has("TEXT"))
        return FieldType::String;
    if (has("BLOB") || has("RAW"))
        return FieldType::Blob;
    if (v.substr(0, 6) == "NUMBER") {
        // NUMBER(p) and NUMBER(p,0) hold whole numbers; NUMBER and NUMBER(p,s) decimals.
        const size_t open = v.find('(');
        if (open == std::string_view::npos)
            return FieldType::Float;
        std::string_view inner = v.substr(open + 1);
        inner = inner.substr(0, inner.find(')'));
        const size_t comma = inner.find(',');
        // NUMBER(10, 0 ) trims its scale to "0" and gives Integer, while NUMBER(10,2) gives Float.
        std::string_view scale =
            comma == std::string_view::npos ? std::string_view() : inner.substr(comma + 1);
        scale = scale.substr(0, scale.find(','));
        while (!scale.empty() && blank(scale.front()))
            scale.remove_prefix(1);
        while (!scale.empty() && blank(scale.back()))
            scale.remove_suffix(1);
        return scale.empty() || scale == "0" ? FieldType::Integer : FieldType::Float;
    }
    if (has("NUM") || has("DEC") || has("REAL") || has("FLOA") || has("DOUB"))
        return FieldType::Float;
    return FieldType::Unknown;
}

// Accepts only 'YYYY-MM-DD' (10 bytes) or 'YYYY-MM-DD HH:MM:SS' (19 bytes) with digits in every
// number position. The length is checked before any separator is read. A month 13, a February 30
// or an hour 24 gives an invalid QDateTime.
QDateTime SqliteCursor::parseStoredDate(const char* s, int n) {
    auto digits = [s](int from, int count) {
        int v = 0;
        for (int i = from; i < from + count; ++i) {
            if (s[i] < '0' || s[i] > '9')
                return -1;
            v = v * 10 + (s[i] - '0');
        }
        return v;
    };
    if ((n != 10 && n != 19) || s[4] != '-' || s[7] != '-')
        return {};
    const int y = digits(0, 4), mo = digits(5, 2), d = digits(8, 2);
    if (y < 0 || mo < 0 || d < 0)
        return {};
    const QDate date(y, mo, d);
    if (!date.isValid())
        return {};
    if (n == 10)
        return QDateTime(date, QTime(0, 0));
    if (s[10] != ' ' || s[13] != ':' || s[16] != ':')
        return {};
    const int h = digits(11, 2), mi = digits(14, 2), se = digits(17, 2);
    const QTime time(h, mi, se);
    if (h < 0 || mi < 0 || se < 0 || !time.isValid())
        return {};
    return QDateTime(date, time);
}

// Keeps what is stored; only a whole number in a column declared as decimal becomes a decimal.
void SqliteCursor::read(CellStore& store, size_t row, int column) {
    switch (sqlite3_column_type(stmt_, column)) {
    case SQLITE_NULL:
        return; // the row starts null
    case SQLITE_INTEGER:
        // A whole number stored in a Float column is read as a double, so a stored 5 in a
        // NUMBER(10,2) column becomes 5.0.
        if (columns_[size_t(column)].type == FieldType::Float)
            store.setFloat(row, column, sqlite3_column_double(stmt_, column));
        else
            store.setInteger(row, column, sqlite3_column_int64(stmt_, column));
        return;
    case SQLITE_FLOAT:
        store.setFloat(row, column, sqlite3_column_double(stmt_, column));
        return;
    case SQLITE_TEXT: {
        const char* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
        // The byte count is taken after sqlite3_column_text, so it measures the UTF-8 text just
        // returned.
        store.setText(row, column, text, size_t(sqlite3_column_bytes(stmt_, column)));
        return;
    }
    default: {
        const char* bytes = static_cast<const char*>(sqlite3_column_blob(stmt_, column));
        store.setBytes(row, column, bytes, size_t(sqlite3_column_bytes(stmt_, column)));
        return;
    }
    }
}

// Columns without a declared type (expressions) take the kind of their first non-null value in
// the first batch; text that is a stored date makes a date column.
void SqliteCursor::decideOpenTypes(const CellStore& store, size_t firstRow) {
    // Types are decided once, from the first batch only. A column whose values in that batch are
    // all null, or a batch with no rows, leaves the type Unknown for good.
    typesDecided_ = true;
    for (size_t c = 0; c < columns_.size(); ++c) {
        if (columns_[c].type != FieldType::Unknown)
            continue;
        const int column = int(c);
        FieldType type = FieldType::Unknown;
        for (size_t row = firstRow; row < store.rowCount() && type == FieldType::Unknown; ++row) {
            switch (store.kind(row, column)) {
            case CellStore::Kind::Integer:
                type = FieldType::Integer;
                break;
            case CellStore::Kind::Float:
                type = FieldType::Float;
                break;
            case CellStore::Kind::Bytes:
                type = FieldType::Blob;
                break;
            case CellStore::Kind::Text: {
                size_t length = 0;
                const char* text = store.data(row, column, &length);
                // Only 19-byte text that parses as a stored date-time makes a date column; a
                // 10-byte date-only text leaves it String.
                type = length == 19 && parseStoredDate(text, 19).isValid() ? FieldType::DateTime
                                                                           : FieldType::String;
                break;
            }
            default:
                break;
            }
        }
        columns_[c].type = type;
    }
}

bool SqliteCursor::fetch(int maxRows, CellStore& store) {
    if (done_)
        return false;
    // The store may already hold earlier rows, so the type decision looks only at rows added from
    // here on.
    const size_t firstRow = store.rowCount();
    const int n = int(columns_.size());
    for (int count = 0; count < maxRows; ++count) {
        const int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_DONE) {
            done_ = true;
            break;
        }
        if (rc != SQLITE_ROW) {
            done_ = true;
            // The rows appended in this batch stay in the store, and types are not decided when
            // this throws.
            throw DatabaseError(QString::fromUtf8(sqlite3_errmsg(sqlite3_db_handle(stmt_))), rc);
        }
        const size_t row = store.appendRow();
        for (int c = 0; c < n; ++c)
            read(store, row, c);
    }
    if (!typesDecided_)
        decideOpenTypes(store, firstRow);
    return !done_;
}

} // namespace db
