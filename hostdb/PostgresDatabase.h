#pragma once
// The stand-in host database on a PostgreSQL server: opening a session on it, creating its schema, and
// filling it from a SQLite stand-in (fixture or demo data), so that both databases hold the same rows.

#include <QSqlDatabase>
#include <QString>

struct sqlite3;

namespace hostdb {

/// Opens a QPSQL connection named connectionName from a libpq connection string and prepares its session
/// as the host does: orafce's functions first in the search path, dates read day first, session user
/// `user` (upper-cased). Creates the schema when the database has none of it. Throws std::runtime_error.
QSqlDatabase openPostgres(const QString& conninfo, const QString& connectionName, const QString& user);

/// A libpq connection string as it may be shown in a message: its options as keyword=value, the
/// password (and any other secret option) masked. Throws std::runtime_error, quoting nothing of it, for
/// text that is no connection string.
QString shownConnInfo(const QString& conninfo);

/// True when the database holds no table outside PostgreSQL's and orafce's own schemas.
bool postgresIsEmpty(const QSqlDatabase& db);

/// Creates the orafce extension (where the user may) and every missing object of the host's schema.
void createPostgresSchema(const QSqlDatabase& db);

/// Copies every row of the stand-in tables of a SQLite host database into the same, empty tables on
/// PostgreSQL (in one transaction), and sets the sequences to the SQLite ones' last numbers.
void copyIntoPostgres(sqlite3* source, const QSqlDatabase& target);

/// Fills an empty PostgreSQL database with the schema and the demo data of createDemoDatabase. Refuses
/// (std::runtime_error with a clear message) a database that already holds other tables.
void createPostgresDemo(const QString& conninfo, int requisitions);

/// A fresh database on the server of `conninfo` with the schema and the fixture, opened as
/// connectionName with session user `user`; made from a template built once per server and schema.
QSqlDatabase openPostgresFixture(const QString& conninfo, const QString& connectionName, const QString& user);

} // namespace hostdb
