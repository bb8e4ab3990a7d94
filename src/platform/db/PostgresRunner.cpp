#include "PostgresRunner.h"

#include "DatabaseError.h"
#include "PostgresConnection.h"
#include "PostgresCursor.h"
#include "Session.h"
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

    // A large read outside the module's transactions: a server-side cursor in the read transaction.
    if (wantRows && single && !session.inTransaction() && isQuery(translation.statements[0]) &&
        !locksRows(translation.statements[0])) {
        const bool others = session.inReadTransaction();
        const QString name = session.declareReadCursor();
        try {
            const QByteArray declare = "DECLARE " + name.toUtf8() + " NO SCROLL CURSOR WITH HOLD FOR " +
                                       translation.statements[0].toUtf8();
            const QByteArray fetchFirst =
                "FETCH " + QByteArray::number(kFirstChunk) + " FROM " + name.toUtf8();
            const auto declareAndRead = [&] {
                pgExec(conn, text, declare, boundValues(translation.parameters[0], params));
                return pgExec(conn, text, fetchFirst);
            };
            // Other cursors of the read transaction survive a declaration that fails.
            PgResult first = others ? inSavepoint(conn, "torva_declare", declareAndRead) : declareAndRead();
            const bool complete = PQntuples(first.get()) < kFirstChunk;
            Session* owner = &session;
            const QByteArray cursor = name.toUtf8();
            auto fetchChunk = [owner, conn, cursor, text](int rows) {
                try {
                    return pgExec(conn, text, "FETCH " + QByteArray::number(rows) + " FROM " + cursor);
                } catch (...) {
                    owner->abandonReadTransaction();
                    throw;
                }
            };
            auto closed = [owner, conn, name] {
                if (owner->postgresHandle() == conn)
                    owner->readCursorClosed(name);
            };
            StatementRunner::Result result;
            if (complete) {
                closed();
                result.cursor = std::make_unique<PostgresCursor>(std::move(first));
            } else {
                result.cursor = std::make_unique<PostgresCursor>(std::move(first), fetchChunk, closed);
            }
            return result;
        } catch (...) {
            if (others)
                session.readCursorClosed(QString()); // its savepoint took the declaration back
            else
                session.abandonReadTransaction();
            throw;
        }
    }

    const auto run = [&] { return runAll(conn, text, translation, params, wantRows); };
    if (session.inTransaction())
        return single ? run() : inSavepoint(conn, "torva_block", run);
    if (session.inReadTransaction()) {
        if (single && isQuery(translation.statements[0]) && !locksRows(translation.statements[0]))
            return inSavepoint(conn, "torva_read", run);
        // A write outside the module's transactions is committed at once, as on its own.
        StatementRunner::Result result = inSavepoint(conn, "torva_autocommit", run);
        session.commitReadTransaction();
        return result;
    }
    if (single)
        return run();
    // The statements of a block run as one: when one fails, none of them has changed anything.
    pgCommand(conn, "BEGIN");
    try {
        StatementRunner::Result result = run();
        pgCommand(conn, "COMMIT");
        return result;
    } catch (...) {
        PgResult back(PQexec(conn, "ROLLBACK"));
        throw;
    }
}

} // namespace db
