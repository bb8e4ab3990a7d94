#pragma once
// The libpq side of a PostgreSQL connection that Qt's QPSQL driver opened: its handle, connection
// strings, and statements with parameters sent directly (numbers and dates typed, texts left for the
// server to read by their place, Oracle's empty text as NULL).

#include "DatabaseError.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

struct pg_conn;
struct pg_result;

namespace db {

/// The libpq handle under a Qt QPSQL connection; nullptr for other drivers or a closed connection.
pg_conn* postgresHandle(const QSqlDatabase& db);

/// Sets a QPSQL connection's host, port, database, user and password from a libpq connection string
/// ("host=/path/to/socket-dir port=5432 dbname=torva user=torva"); other keywords become connect
/// options. Throws DatabaseError for text that is no connection string.
void applyConnInfo(QSqlDatabase& db, const QString& conninfo);

/// Owns a PGresult.
class PgResult {
public:
    PgResult() = default;
    explicit PgResult(pg_result* result) : result_(result) {}
    ~PgResult();
    PgResult(PgResult&& other) noexcept : result_(other.release()) {}
    PgResult& operator=(PgResult&& other) noexcept;
    PgResult(const PgResult&) = delete;
    PgResult& operator=(const PgResult&) = delete;
    pg_result* get() const { return result_; }
    pg_result* release() {
        pg_result* r = result_;
        result_ = nullptr;
        return r;
    }

private:
    pg_result* result_ = nullptr;
};

/// Runs one statement with positional parameters ($1, $2, ...); throws DatabaseError (its text masked as
/// `original`'s would be) when it fails.
PgResult pgExec(pg_conn* conn, const QString& original, const QByteArray& sql,
                const std::vector<QVariant>& parameters = {});
/// The error of a failed result (or of the connection when there is none), its text masked as `original`'s
/// would be; a lost connection gives DatabaseError::kConnectionLost.
DatabaseError pgError(pg_conn* conn, const QString& original, pg_result* result);
/// Runs a statement that takes no parameters and returns no rows; throws DatabaseError.
void pgCommand(pg_conn* conn, const char* sql);

/// Rows a statement changed.
int pgRowsAffected(const PgResult& result);

/// True for an error text PostgreSQL gives when a lock wait ended in a deadlock or a serialization
/// failure (the transaction is rolled back; trying again may succeed).
bool isConflictError(const QString& sqlState);

} // namespace db
