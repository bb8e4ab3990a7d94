#include "SqliteCursor.h"

#include "CellStore.h"
#include "DatabaseError.h"

#include <sqlite3.h>

#include <QDateTime>

namespace db {

SqliteCursor::SqliteCursor(sqlite3_stmt* stmt) : stmt_(stmt) {
    const int n = sqlite3_column_count(stmt_);
    columns_.resize(size_t(n));
    for (int i = 0; i < n; ++i) {
        columns_[size_t(i)].name = QString::fromUtf8(sqlite3_column_name(stmt_, i));
        columns_[size_t(i)].type = typeOfDeclared(QString::fromUtf8(sqlite3_column_decltype(stmt_, i)));
    }
}

SqliteCursor::~SqliteCursor() {
    sqlite3_finalize(stmt_);
}

FieldType SqliteCursor::typeOfDeclared(const QString& declared) {
    const QString t = declared.trimmed().toUpper();
    if (t.isEmpty())
        return FieldType::Unknown;
    if (t.contains(QLatin1String("INT")))
        return FieldType::Integer;
    if (t.contains(QLatin1String("DATE")) || t.contains(QLatin1String("TIME")))
        return FieldType::DateTime;
    if (t.contains(QLatin1String("CHAR")) || t.contains(QLatin1String("CLOB")) ||
        t.contains(QLatin1String("TEXT")))
        return FieldType::String;
    if (t.contains(QLatin1String("BLOB")) || t.contains(QLatin1String("RAW")))
        return FieldType::Blob;
    if (t.startsWith(QLatin1String("NUMBER"))) {
        // NUMBER(p) and NUMBER(p,0) hold whole numbers; NUMBER and NUMBER(p,s) decimals.
        const qsizetype open = t.indexOf(u'(');
        if (open < 0)
            return FieldType::Float;
        const QString inner = t.mid(open + 1).section(u')', 0, 0);
        const QString scale = inner.section(u',', 1, 1).trimmed();
        return scale.isEmpty() || scale == QLatin1String("0") ? FieldType::Integer : FieldType::Float;
    }
    if (t.contains(QLatin1String("NUM")) || t.contains(QLatin1String("DEC")) ||
        t.contains(QLatin1String("REAL")) || t.contains(QLatin1String("FLOA")) ||
        t.contains(QLatin1String("DOUB")))
        return FieldType::Float;
    return FieldType::Unknown;
}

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
