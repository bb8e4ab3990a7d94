#pragma once
// Statements a path of the module sent (from the statement trace), translated once and run again
// straight on the SQLite C API: the yardstick the module's figures are divided by.

#include "platform/db/StatementTrace.h"

#include <QByteArray>
#include <QVariant>

#include <vector>

struct sqlite3;

namespace bench {

/// One statement as the path sent it, translated, with its values.
struct RawStatement {
    QByteArray sql;
    QVariantList values; // bound to its "?"s in order
};

/// The values of a translated statement's "?"s, in order, from named values (names in any case).
QVariantList valuesInOrder(const QStringList& placeholders, const QList<QPair<QString, QVariant>>& named);

/// The statements of recorded trace entries (transactions left out); throws when one translates to
/// several statements.
std::vector<RawStatement> rawStatements(const std::vector<db::TraceEntry>& entries);

/// Prepares, binds and steps each statement, reading every column of at most maxRows rows of each
/// (all rows when maxRows < 0). Throws std::runtime_error with SQLite's message.
void runRaw(sqlite3* db, const std::vector<RawStatement>& statements, int maxRows = -1);

/// Runs one SQL text without results (several statements allowed); throws with SQLite's message.
void execRaw(sqlite3* db, const QString& sql);

} // namespace bench
