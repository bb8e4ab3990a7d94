#pragma once
// The host's schemas on PostgreSQL: the tables, keys, indexes and sequences are derived from the SQLite
// stand-in's schema (one description for both databases); the routines, views and triggers are written
// for PostgreSQL with the same results.

#include <QStringList>

namespace hostdb {

/// Every statement that creates the host database on an empty PostgreSQL database, in dependency order:
/// schemas, tables, indexes, sequences, then postgresRoutineStatements().
const QStringList& postgresSchemaStatements();

/// Routines, views and triggers; each statement may run again.
QStringList postgresRoutineStatements();

/// The PostgreSQL name of a stand-in object name: "TORVA_MAT__REQUISICAO" -> "torva_mat.requisicao".
QString postgresName(const QString& sqliteName);

/// The PostgreSQL column type of a declared SQLite column type ("NUMBER(15,3)" -> "numeric(15,3)"). Text
/// types take the binary collation ("VARCHAR2(30)" -> "varchar(30) COLLATE \"C\""): texts order and
/// compare by their characters' codes, as on Oracle and SQLite, whatever the database's own collation.
QString postgresType(const QString& declared);

} // namespace hostdb
