#pragma once
// Session state the host database keeps per connection: the stand-in for Oracle package variables.

#include <QString>
#include <QVector>

#include <memory>

struct sqlite3;

namespace hostdb {

/// One accounting inconsistency waiting for GRAVA_INCONSISTENCIA to write it.
struct PendingInconsistency {
    int company = 0;
    QString date; // 'YYYY-MM-DD HH:MM:SS'
    qint64 key = 0;
    QString kind;
    QString document;
    QString description;
};

/// Package state of one connection (TORVA.PKG_TORVA and friends), the server clock offset and the session
/// user. Lives as long as the connection's routines; found from the connection handle.
class HostSession {
public:
    qint64 clockOffsetSeconds = 0;
    QString user;    // upper case
    int company = 1; // TORVA.PKG_TORVA current company
    int noInsert = 0;
    int noUpdate = 0;
    int noDelete = 0;
    int nlsCalls = 0; // times TORVA.SET_NLS_PARAMETERS ran
    // Kept in memory because the failing statement's rollback would undo a table write.
    QVector<PendingInconsistency> pendingInconsistencies;

    /// Server clock now, as the database shows it: local time plus the offset, 'YYYY-MM-DD HH:MM:SS'.
    QString sysdate() const;

    /// The state of a connection; nullptr when its routines were never registered.
    static HostSession* of(sqlite3* db);
    /// Creates (or returns) the state of a connection.
    static HostSession* attach(sqlite3* db, const QString& user);
    /// Connection `to` shares the state of `from` (the module's read connection beside the host's).
    static void share(sqlite3* from, sqlite3* to);
    /// Forgets a connection's state (called when SQLite drops the routines).
    static void detach(sqlite3* db);
};

} // namespace hostdb
