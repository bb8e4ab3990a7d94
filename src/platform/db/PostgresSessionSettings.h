#pragma once
// The session state of a PostgreSQL connection that the module's statements depend on: the settings it
// relies on (standard strings, date style, search path, encoding), and what the host set in the session
// (role, search path, its own "schema.name" settings), copied onto the module's read connection and set
// again after a lost connection is reconnected.

#include <QByteArray>
#include <QString>

#include <utility>
#include <vector>

struct pg_conn;

namespace db {

struct PostgresSessionSettings {
    QByteArray role; // empty: the login's own
    std::vector<std::pair<QByteArray, QByteArray>> values;

    bool operator==(const PostgresSessionSettings&) const = default;

    /// What the session set on conn (settings a user may set, changed in the session, and its role), and
    /// with `hostState` the host's own session state (its settings named by `hostdb_session_state()`:
    /// custom settings are listed nowhere else).
    static PostgresSessionSettings capture(pg_conn* conn, bool hostState);
    /// Whether the host offers `hostdb_session_state()` (the stand-in does).
    static bool hostKeepsState(pg_conn* conn);
    /// Sets them on conn. Throws DatabaseError.
    void apply(pg_conn* conn) const;
};

/// Sets what the module's statements rely on: standard-conforming strings (a backslash in typed text is
/// just a character), day-first dates, UTF-8, and Oracle's functions (orafce's schema "oracle") first on
/// the search path. Throws DatabaseError when the server does not take them.
void prepareModuleSession(pg_conn* conn);

} // namespace db
