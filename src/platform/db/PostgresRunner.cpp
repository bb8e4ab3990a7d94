#include "PostgresRunner.h"

#include "DatabaseError.h"
#include "PostgresConnection.h"
#include "PostgresCursor.h"
#include "PostgresReader.h"
#include "Session.h"
#include "SqlText.h"
#include "StatementTrace.h"
#include "platform/dialect/PostgresTranslator.h"

#include <libpq-fe.h>

namespace db {

namespace {

// Rows of the first chunk a new server-side cursor reads with its declaration.
constexpr int kFirstChunk = 100;

std::vector<QVariant> boundValues(const QStringList& names, const Params& params) {
    std::vector<QVariant> values;
    values.reserve(size_t(names.size()));
    for (const QString& name : names) {
        const Param* param = params.find(name);
        values.push_back(param ? param->boundValue() : QVariant());
    }
    return values;
}

QString firstWord(const QString& sql) {
    qsizetype i = 0;
    while (i < sql.size() && !sql[i].isLetter()) {
        // Comments before the first word.
        if (sql.mid(i, 2) == QLatin1String("/*")) {
            const qsizetype end = sql.indexOf(QLatin1String("*/"), i + 2);
            i = end < 0 ? sql.size() : end + 2;
        } else if (sql.mid(i, 2) == QLatin1String("--")) {
            const qsizetype end = sql.indexOf(u'\n', i);
            i = end < 0 ? sql.size() : end + 1;
        } else {
            ++i;
        }
    }
    qsizetype end = i;
    while (end < sql.size() && sql[end].isLetter())
        ++end;
    return sql.mid(i, end - i).toUpper();
}

bool isQuery(const QString& sql) {
    const QString word = firstWord(sql);
    return word == QLatin1String("SELECT") || word == QLatin1String("WITH");
}

bool locksRows(const QString& sql) {
    return sql.contains(QLatin1String("FOR UPDATE"), Qt::CaseInsensitive);
}

// Runs `work` inside a savepoint of the open transaction: when it fails, the transaction goes on as
// if it had not run (Oracle undoes only the failed statement).
template <typename Work> auto inSavepoint(pg_conn* conn, const char* name, Work&& work) {
    pgCommand(conn, ("SAVEPOINT " + QByteArray(name)).constData());
    try {
        auto result = work();
        pgCommand(conn, ("RELEASE " + QByteArray(name)).constData());
        return result;
    } catch (...) {
        PgResult back(PQexec(conn, ("ROLLBACK TO " + QByteArray(name)).constData()));
        PgResult released(PQexec(conn, ("RELEASE " + QByteArray(name)).constData()));
        throw;
    }
}

StatementRunner::Result runAll(pg_conn* conn, const QString& text,
                               const dialect::PostgresTranslation& translation, const Params& params,
                               bool wantRows) {
    StatementRunner::Result result;
    for (qsizetype s = 0; s < translation.statements.size(); ++s) {
        const QByteArray sql = translation.statements[s].toUtf8();
        PgResult rows = pgExec(conn, text, sql, boundValues(translation.parameters[size_t(s)], params));
        if (wantRows && s == translation.statements.size() - 1 && PQnfields(rows.get()) > 0)
            result.cursor = std::make_unique<PostgresCursor>(std::move(rows));
        else
            result.rowsAffected += pgRowsAffected(rows);
    }
    return result;
}

// Declares the cursor in the reader's read transaction and reads its first chunk; the rest is fetched
// as the dataset asks. The session's role and settings are brought over first, as the host may have
// changed them since the last read.
StatementRunner::Result readThroughCursor(Session& session, PostgresReader& reader,
                                          const std::shared_ptr<PostgresReader>& keep, const QString& text,
                                          const dialect::PostgresTranslation& translation,
                                          const Params& params) {
    const PostgresSessionSettings& settings = session.capturePostgresSettings();
    pg_conn* conn = reader.handle();
    const bool others = reader.hasOpenCursors();
    QByteArray name;
    try {
        name = reader.beginCursor(settings);
        const QByteArray declare =
            "DECLARE " + name + " NO SCROLL CURSOR FOR " + translation.statements[0].toUtf8();
        const QByteArray fetchFirst = "FETCH " + QByteArray::number(kFirstChunk) + " FROM " + name;
        const auto declareAndRead = [&] {
            pgExec(conn, text, declare, boundValues(translation.parameters[0], params));
            return pgExec(conn, text, fetchFirst);
        };
        // Other cursors of the read transaction survive a declaration that fails.
        PgResult first = others ? inSavepoint(conn, "torva_declare", declareAndRead) : declareAndRead();
        StatementRunner::Result result;
        if (PQntuples(first.get()) < kFirstChunk) {
            reader.cursorClosed(name);
            result.cursor = std::make_unique<PostgresCursor>(std::move(first));
            return result;
        }
        // The cursor keeps the reader alive: a session closed or reconnected meanwhile drops only its
        // own reference.
        auto fetchChunk = [keep, name, text](int rows) { return keep->fetch(name, rows, text); };
        auto closed = [keep, name] { keep->cursorClosed(name); };
        result.cursor = std::make_unique<PostgresCursor>(std::move(first), fetchChunk, closed);
        return result;
    } catch (...) {
        if (name.isEmpty() || !others)
            reader.abandon();
        else
            reader.cursorClosed(QByteArray()); // its savepoint took the declaration back
        throw;
    }
}

} // namespace

StatementRunner::Result runPostgres(Session& session, const QString& text, const Params& params,
                                    bool wantRows) {
    dialect::PostgresTranslation translation;
    try {
        translation = dialect::translateForPostgres(text);
    } catch (const std::exception& e) {
        throw DatabaseError(StatementTrace::maskSecretsOf(text, QString::fromUtf8(e.what())));
    }
    pg_conn* conn = session.postgresHandle();
    const bool single = translation.statements.size() == 1;

    // A large read outside the module's transactions: a server-side cursor on the read connection.
    // A statement that takes a sequence's value stays on the session's connection, where CURRVAL reads it.
    if (wantRows && single && !session.inTransaction() && isQuery(translation.statements[0]) &&
        !locksRows(translation.statements[0]) && !usesSequence(text)) {
        if (std::shared_ptr<PostgresReader> reader = session.postgresReader()) {
            try {
                return readThroughCursor(session, *reader, reader, text, translation, params);
            } catch (const DatabaseError& error) {
                // The reader's connection was lost (a server restart): a read changes nothing, so it is
                // tried once more on a read connection made again.
                if (!error.connectionLost() || reader->isUsable())
                    throw;
            }
            if (std::shared_ptr<PostgresReader> again = session.postgresReader())
                return readThroughCursor(session, *again, again, text, translation, params);
        }
    }

    const auto run = [&] { return runAll(conn, text, translation, params, wantRows); };
    if (session.inTransaction())
        return single ? run() : inSavepoint(conn, "torva_block", run);
    if (single)
        return run();
    // The statements of a block run as one: when one fails, none of them has changed anything.
    pgCommand(conn, "BEGIN");
    try {
        StatementRunner::Result result = run();
        pgCommand(conn, "COMMIT");
        return result;
    } catch (...) {
        if (PQstatus(conn) == CONNECTION_OK)
            PgResult back(PQexec(conn, "ROLLBACK"));
        throw;
    }
}

} // namespace db
