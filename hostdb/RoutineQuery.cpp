#include "RoutineQuery.h"

#include <sqlite3.h>

#include <map>
#include <mutex>
#include <stdexcept>

namespace hostdb {

namespace {

struct KeptStatement {
    sqlite3_stmt* statement = nullptr;
    bool inUse = false;
};
using KeptStatements = std::map<const char*, KeptStatement>;

std::mutex& keptMutex() {
    static std::mutex mutex;
    return mutex;
}

// The kept statements of each connection that keeps them.
std::map<sqlite3*, KeptStatements>& kept() {
    static std::map<sqlite3*, KeptStatements> connections;
    return connections;
}

// Called by SQLite as the connection closes, before it refuses to close over open statements.
int finalizeKept(unsigned type, void*, void* connection, void*) {
    if (type != SQLITE_TRACE_CLOSE)
        return 0;
    KeptStatements statements;
    {
        std::lock_guard lock(keptMutex());
        auto it = kept().find(static_cast<sqlite3*>(connection));
        if (it == kept().end())
            return 0;
        statements = std::move(it->second);
        kept().erase(it);
    }
    for (auto& [sql, entry] : statements)
        sqlite3_finalize(entry.statement);
    return 0;
}

sqlite3_stmt* prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK) {
        sqlite3_finalize(statement);
        throw std::runtime_error(sqlite3_errmsg(db));
    }
    return statement;
}

} // namespace

void keepRoutineStatements(sqlite3* db) {
    {
        std::lock_guard lock(keptMutex());
        kept().try_emplace(db);
    }
    sqlite3_trace_v2(db, SQLITE_TRACE_CLOSE, finalizeKept, nullptr);
}

RoutineQuery::RoutineQuery(sqlite3* db, const char* sql) : db_(db), sql_(sql) {
    {
        std::lock_guard lock(keptMutex());
        auto connection = kept().find(db);
        if (connection != kept().end()) {
            KeptStatement& entry = connection->second[sql];
            if (!entry.inUse) { // else a caller further up holds it: this one gets its own
                entry.inUse = true;
                statement_ = entry.statement;
                kept_ = true;
            }
        }
    }
    if (statement_)
        return;
    // Prepared outside the lock: SQLite takes the connection's own lock meanwhile.
    try {
        statement_ = prepare(db, sql);
    } catch (...) {
        if (kept_)
            giveBack();
        throw;
    }
    if (kept_)
        keep(statement_);
}

RoutineQuery::~RoutineQuery() {
    if (!kept_) {
        sqlite3_finalize(statement_);
        return;
    }
    // Reset ends its read of the database; the next caller binds every parameter afresh.
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
    giveBack();
}

void RoutineQuery::keep(sqlite3_stmt* statement) {
    std::lock_guard lock(keptMutex());
    auto connection = kept().find(db_);
    if (connection != kept().end())
        connection->second[sql_].statement = statement;
    else
        kept_ = false; // the connection closed meanwhile: this one is finalized by its owner
}

void RoutineQuery::giveBack() {
    std::lock_guard lock(keptMutex());
    auto connection = kept().find(db_);
    if (connection != kept().end()) // else closed: its kept statements were finalized with it
        connection->second[sql_].inUse = false;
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
