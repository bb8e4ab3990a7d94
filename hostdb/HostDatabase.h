#pragma once
// The stand-in host database: opening a connection with the host's schema and routines, and the controls
// tests use to play the server (clock, session user, package flags).

#include <QSqlDatabase>
#include <QString>

struct sqlite3;

namespace hostdb {

/// Opens (creating when missing) a host database at path or ":memory:" as a Qt SQL connection named
/// connectionName in write-ahead-log mode with a busy timeout (several connections, also of other
/// processes, share the file), creates the missing schema and registers the host routines with
/// session user `user`.
/// Throws std::runtime_error when the database cannot be opened or prepared.
QSqlDatabase open(const QString& path, const QString& connectionName, const QString& user);

/// Registers the host routines (ORA_SYSDATE, ORA_USER, TORVA.*, TORVA_MAT.*, ...) on a connection, with the
/// session user `user` (upper-cased). Keeps any state already held for the connection.
void registerRoutines(sqlite3* db, const QString& user = QStringLiteral("TORVA"));

/// A statement written against the SQLite stand-in's names (TORVA_MAT__REQUISICAO, ORA_SYSDATE(), IFNULL),
/// for the database db is on: on PostgreSQL, SCHEMA__NAME becomes SCHEMA.NAME (a package routine
/// SCHEMA__PKG__NAME the function SCHEMA.PKG__NAME) and IFNULL becomes COALESCE. For test data and checks.
QString forDatabase(const QSqlDatabase& db, const QString& standInSql);

/// The SQLite handle under a Qt SQLite connection.
sqlite3* handle(const QSqlDatabase& db);

/// Server clock = local clock + seconds (may be negative).
void setClockOffset(const QSqlDatabase& db, qint64 seconds);
/// Session user that USER returns (upper-cased).
void setSessionUser(const QSqlDatabase& db, const QString& user);
/// Current company of TORVA.PKG_TORVA.
void setCompany(const QSqlDatabase& db, int company);
int company(const QSqlDatabase& db);
/// Session permission flags of TORVA.PKG_TORVA (1 forbids).
void setPermissionFlags(const QSqlDatabase& db, int noInsert, int noUpdate, int noDelete);
/// Times TORVA.SET_NLS_PARAMETERS ran on the connection.
int nlsCalls(const QSqlDatabase& db);
/// Accounting inconsistencies held in the session, not yet written by GRAVA_INCONSISTENCIA.
int pendingInconsistencies(const QSqlDatabase& db);

} // namespace hostdb
