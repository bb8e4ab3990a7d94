#pragma once
// The benchmark's databases on a PostgreSQL server: the SQLite demo databases copied onto it, the
// large one into the database the connection string names, the small one into a second database on
// the same server.

#include <QString>

namespace bench {

/// The database a libpq connection string names; throws std::runtime_error when it names none.
QString pgDatabaseName(const QString& conninfo);

/// The same connection string naming another database.
QString withPgDatabase(const QString& conninfo, const QString& database);

/// Creates `database` on the server of conninfo when it is missing.
void createPgDatabaseIfMissing(const QString& conninfo, const QString& database);

/// Fills the database of conninfo from the SQLite demo database at sqlitePath when it holds no
/// requisitions; reuses it when it holds as many headers and materials as that file; refuses any
/// other content. Prints a line either way.
void ensurePgDemo(const QString& conninfo, const QString& sqlitePath);

} // namespace bench
