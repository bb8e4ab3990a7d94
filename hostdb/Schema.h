#pragma once
// The host's schemas as SQLite tables, views and triggers (SCHEMA.NAME lives as SCHEMA__NAME).

#include <QStringList>

struct sqlite3;

namespace hostdb {

/// Every CREATE statement of the host database, in dependency order; each is idempotent.
const QStringList& schemaStatements();

/// Triggers that move stock and check online accounting when requisition items change.
/// Kept apart so bulk loads can drop them and replay their effect in one statement.
const QStringList& itemTriggerStatements();

/// Drops the item triggers (bulk loading only; recreate with itemTriggerStatements()).
const QStringList& dropItemTriggerStatements();

/// Creates whatever of the schema is missing. Throws std::runtime_error on failure.
void createSchema(sqlite3* db);

/// Runs one SQL text (possibly several statements); throws std::runtime_error with SQLite's message.
void exec(sqlite3* db, const QString& sql);

} // namespace hostdb
