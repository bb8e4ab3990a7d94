#pragma once
// The module's read connection on a PostgreSQL server: a second login like the session's own, in which
// the lazy reads outside the module's transactions keep their server-side cursors. A list read a chunk
// at a time then holds no transaction on the session's connection, so a save there commits at once and
// never materialises an open list, and another clerk's commits never invalidate it.

#include "PostgresSessionSettings.h"

#include "PostgresConnection.h"

#include <QByteArray>
#include <QSet>

#include <memory>

struct pg_conn;

namespace db {

class PostgresReader {
public:
    /// A connection with main's parameters; nullptr when it cannot be opened (reads then run on main).
    static std::shared_ptr<PostgresReader> open(pg_conn* main);
    ~PostgresReader();
    PostgresReader(const PostgresReader&) = delete;
    PostgresReader& operator=(const PostgresReader&) = delete;

    pg_conn* handle() const { return conn_; }
    bool isUsable() const;
    bool hasOpenCursors() const { return openCursors_ > 0; }

    /// Name of a new cursor: the read transaction is begun when none is open, with the session's
    /// settings. Each cursor reads the rows committed when it was declared.
    QByteArray beginCursor(const PostgresSessionSettings& settings);
    /// The cursor is closed (on the server too, unless `name` is empty: its declaration failed); the
    /// last one ends the read transaction.
    void cursorClosed(const QByteArray& name);
    /// The next `rows` rows of a cursor. A fetch that fails (a row the server cannot compute) ends that
    /// cursor alone: it runs in a savepoint, in one round trip, and the other cursors read on.
    PgResult fetch(const QByteArray& name, int rows, const QString& original);
    /// A statement of the read transaction failed: it is rolled back with every cursor in it.
    void abandon();

private:
    explicit PostgresReader(pg_conn* conn) : conn_(conn) {}

    pg_conn* conn_;
    PostgresSessionSettings applied_;
    bool settingsApplied_ = false;
    int openCursors_ = 0;
    bool inTransaction_ = false;
    long long counter_ = 0;
    QSet<QByteArray> failedCursors_; // unusable since a failed fetch: not closed on the server
};

} // namespace db
