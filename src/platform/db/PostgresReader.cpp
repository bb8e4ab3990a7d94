/*
 * Keeps a second libpq connection, opened with the main connection's non-empty parameters, in
 * which one read transaction holds any number of named server-side cursors. beginCursor applies
 * session settings, begins the transaction if needed and counts a cursor; cursorClosed uncounts it
 * and commits with the last one; fetch reads a chunk inside a savepoint. A fetch that fails is
 * rolled back to its savepoint and its cursor is remembered so no CLOSE is sent for it. abandon
 * rolls the whole transaction back and resets every count.
 */
#include "PostgresReader.h"

#include "DatabaseError.h"
#include "PostgresConnection.h"

#include <libpq-fe.h>

#include <vector>

namespace db {

std::shared_ptr<PostgresReader> PostgresReader::open(pg_conn* main) {
    PQconninfoOption* options = PQconninfo(main);
    if (!options)
        return nullptr;
    std::vector<const char*> keywords;
    std::vector<const char*> values;
    // Only options with a non-empty value are copied; both arrays end with a null entry, as
    // PQconnectdbParams requires.
    for (const PQconninfoOption* o = options; o->keyword; ++o) {
        if (o->val && *o->val) {
            keywords.push_back(o->keyword);
            values.push_back(o->val);
        }
    }
    keywords.push_back(nullptr);
    values.push_back(nullptr);
    pg_conn* conn = PQconnectdbParams(keywords.data(), values.data(), 0);
    PQconninfoFree(options);
    if (PQstatus(conn) != CONNECTION_OK) {
        PQfinish(conn);
        return nullptr;
    }
    // The new connection gets the same fixed encoding and settings as a module session before it
    // is handed out.
    try {
        prepareModuleSession(conn);
    } catch (...) {
        PQfinish(conn);
        return nullptr;
    }
    return std::shared_ptr<PostgresReader>(new PostgresReader(conn));
}

PostgresReader::~PostgresReader() {
    PQfinish(conn_);
}

bool PostgresReader::isUsable() const {
    return PQstatus(conn_) == CONNECTION_OK;
}

QByteArray PostgresReader::beginCursor(const PostgresSessionSettings& settings) {
    // Settings are sent again only when they differ from the last applied, or after abandon
    // cleared settingsApplied_.
    if (!settingsApplied_ || !(settings == applied_)) {
        settings.apply(conn_);
        applied_ = settings;
        settingsApplied_ = true;
    }
    if (!inTransaction_) {
        pgCommand(conn_, "BEGIN");
        inTransaction_ = true;
    }
    ++openCursors_;
    // Names are unique per reader: torva_cursor_1, torva_cursor_2, and so on.
    return "torva_cursor_" + QByteArray::number(++counter_);
}

void PostgresReader::cursorClosed(const QByteArray& name) {
    // A call with no cursor counted is ignored, so the count never goes negative.
    if (openCursors_ == 0)
        return;
    --openCursors_;
    if (!isUsable())
        return;
    // The last cursor ends the read transaction in the same round trip.
    const bool last = openCursors_ == 0 && inTransaction_;
    const bool failed = failedCursors_.remove(name);
    // Closing the last cursor named torva_cursor_3 sends "CLOSE torva_cursor_3; COMMIT"; a failed
    // or undeclared cursor sends just "COMMIT".
    QByteArray commands = name.isEmpty() || failed ? QByteArray() : "CLOSE " + name;
    if (last)
        commands += commands.isEmpty() ? "COMMIT" : "; COMMIT";
    if (!commands.isEmpty())
        PgResult done(PQexec(conn_, commands.constData()));
    if (last)
        inTransaction_ = false;
}

PgResult PostgresReader::fetch(const QByteArray& name, int rows, const QString& original) {
    const QByteArray sql = "SAVEPOINT torva_fetch; FETCH " + QByteArray::number(rows) + " FROM " + name +
                           "; RELEASE torva_fetch";
    if (!PQsendQuery(conn_, sql.constData()))
        throw pgError(conn_, original, nullptr);
    PgResult found;
    PgResult failure;
    // Every result is drained, keeping the FETCH's rows and only the first error.
    while (pg_result* next = PQgetResult(conn_)) {
        PgResult result(next);
        const ExecStatusType status = PQresultStatus(next);
        if (status == PGRES_TUPLES_OK)
            found = std::move(result);
        else if (status != PGRES_COMMAND_OK && !failure.get())
            failure = std::move(result);
    }
    if (!failure.get() && found.get())
        return found;
    DatabaseError error = pgError(conn_, original, failure.get());
    if (isUsable()) {
        PgResult back(PQexec(conn_, "ROLLBACK TO torva_fetch; RELEASE torva_fetch"));
        failedCursors_.insert(name);
    }
    throw error;
}

void PostgresReader::abandon() {
    if (inTransaction_ && isUsable())
        PgResult ended(PQexec(conn_, "ROLLBACK"));
    inTransaction_ = false;
    openCursors_ = 0;
    failedCursors_.clear();
    settingsApplied_ = false; // a rolled-back transaction undid the settings set in it
}

} // namespace db
