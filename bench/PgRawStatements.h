#pragma once
// Statements a path of the module sent (from the statement trace), translated once for PostgreSQL and
// sent again straight through libpq: the yardstick the module's figures on the server are divided by.

#include "platform/db/StatementTrace.h"

#include <QByteArray>
#include <QString>

#include <vector>

struct pg_conn;

namespace bench {

/// One statement ready for PQexecParams: its text and its parameters as libpq takes them.
struct PgRawStatement {
    QByteArray sql;
    std::vector<QByteArray> values;
    std::vector<bool> nulls;
    std::vector<unsigned> types; // type oids; 0 leaves the type to the server
};

/// The statements of recorded trace entries (transactions left out), an anonymous block's each.
std::vector<PgRawStatement> pgRawStatements(const std::vector<db::TraceEntry>& entries);

/// Sends each statement and reads every field of every row it returns. Throws std::runtime_error
/// with the server's message.
void runPgRaw(pg_conn* conn, const std::vector<PgRawStatement>& statements);

/// Runs one SQL text without parameters; throws std::runtime_error with the server's message.
void execPg(pg_conn* conn, const QString& sql);

} // namespace bench
