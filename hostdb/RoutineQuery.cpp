#include "RoutineQuery.h"

#include <sqlite3.h>

#include <stdexcept>

namespace hostdb {

RoutineQuery::RoutineQuery(sqlite3* db, const char* sql) : db_(db) {
    if (sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(db));
}

RoutineQuery::~RoutineQuery() {
    sqlite3_finalize(statement_);
}

RoutineQuery& RoutineQuery::bind(int index, sqlite3_value* value) {
    sqlite3_bind_value(statement_, index, value);
    return *this;
}

RoutineQuery& RoutineQuery::bind(int index, double value) {
    sqlite3_bind_double(statement_, index, value);
    return *this;
}

RoutineQuery& RoutineQuery::bind(int index, const QString& value) {
    const QByteArray utf8 = value.toUtf8();
    sqlite3_bind_text(statement_, index, utf8.constData(), utf8.size(), SQLITE_TRANSIENT);
    return *this;
}

bool RoutineQuery::next() {
    const int rc = sqlite3_step(statement_);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    throw std::runtime_error(sqlite3_errmsg(db_));
}

void RoutineQuery::run() {
    while (next()) {
    }
}

bool RoutineQuery::isNull(int column) const {
    return sqlite3_column_type(statement_, column) == SQLITE_NULL;
}

double RoutineQuery::number(int column) const {
    return sqlite3_column_double(statement_, column);
}

QString RoutineQuery::text(int column) const {
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement_, column)));
}

sqlite3_value* RoutineQuery::value(int column) const {
    return sqlite3_column_value(statement_, column);
}

} // namespace hostdb
