#pragma once
// The host's schemas as SQLite tables, views and triggers (SCHEMA.NAME lives as SCHEMA__NAME).

#include <QStringList>

struct sqlite3;

namespace hostdb {

/// Every CREATE statement of the host database, in dependency order; each is idempotent.
const QStringList& schemaStatements();

/// Drops the item triggers (online accounting, unit cost) and the largest secondary indexes, for bulk loads
/// of consistent data; createSchema() puts them back (the indexes are then built in one pass).
const QStringList& bulkLoadDropStatements();

/// Creates whatever of the schema is missing. Throws std::runtime_error on failure.
void createSchema(sqlite3* db);

/// Runs one SQL text (possibly several statements); throws std::runtime_error with SQLite's message.
void exec(sqlite3* db, const QString& sql);

} // namespace hostdb
