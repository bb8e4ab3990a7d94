/*
 * Runs one statement text on a session's backend and reports either an open cursor or the count of
 * changed rows. run registers PASSWORD values as secrets, publishes the statement to the trace,
 * rejects a NUL character, counts the statement and then dispatches by backend. On SQLite the text
 * is translated into one or more statements, each with its ordered placeholder names. Several
 * statements run under one savepoint, and a lazy single read may be prepared on the separate read
 * connection. Every error text passes through maskSecretsOf before it is thrown.
 */
#include "StatementRunner.h"

#include "DatabaseError.h"
#include "PostgresRunner.h"
#include "QtSqlCursor.h"
#include "Session.h"
#include "SqlText.h"
#include "SqliteCursor.h"
#include "StatementTrace.h"
#include "platform/dialect/OracleDialect.h"

#include <sqlite3.h>

#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>

namespace db {

namespace {

// Names and raw values are copied as given; publish masks them.
void trace(const QString& text, const Params& params) {
    TraceEntry entry;
    entry.text = text;
    for (int i = 0; i < params.count(); ++i)
        entry.params.append({params.at(i).name(), params.at(i).value()});
    StatementTrace::publish(std::move(entry));
}

// NULL binds as SQL NULL; Bool and all integer types bind as int64 (true gives 1). Dates bind as
// "yyyy-MM-dd HH:mm:ss" text, with a QDate padded to midnight. SQLITE_TRANSIENT makes SQLite copy
// the data, which is needed because bytes and utf8 are locals destroyed on return.
int bindValue(sqlite3_stmt* stmt, int index, const QVariant& value) {
    if (value.isNull())
        return sqlite3_bind_null(stmt, index);
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Bool:
        return sqlite3_bind_int64(stmt, index, value.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return sqlite3_bind_double(stmt, index, value.toDouble());
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        return sqlite3_bind_blob(stmt, index, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
    }
    default: {
        QString text;
        if (value.typeId() == QMetaType::QDateTime)
            text = value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        else if (value.typeId() == QMetaType::QDate)
            text = value.toDate().toString(QStringLiteral("yyyy-MM-dd 00:00:00"));
        else
            text = value.toString();
        const QByteArray utf8 = text.toUtf8();
        return sqlite3_bind_text(stmt, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    }
    }
}

// The message is read from sqlite3_errmsg, so this must run before another call on db replaces it.
[[noreturn]] void fail(sqlite3* db, const QString& original, int rc) {
    throw DatabaseError(StatementTrace::maskSecretsOf(original, QString::fromUtf8(sqlite3_errmsg(db))), rc);
}

void execute(sqlite3* db, const QString& original, const char* sql) {
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        fail(db, original, rc);
}

// Prepares one translated statement. Text that SQLite does not consume completely (a second
// statement, a character it cannot read) is an error: it would otherwise run unseen or be dropped.
sqlite3_stmt* prepare(sqlite3* db, const QString& original, const QByteArray& utf8) {
    sqlite3_stmt* stmt = nullptr;
    const char* tail = nullptr;
    const int rc = sqlite3_prepare_v2(db, utf8.constData(), int(utf8.size()), &stmt, &tail);
    if (rc != SQLITE_OK)
        fail(db, original, rc);
    const char* end = utf8.constData() + utf8.size();
    // Each remaining piece must prepare to no statement and must advance. Blanks or a comment
    // pass; "SELECT 1; DELETE FROM t" leaves a tail that prepares a statement and throws. The next
    // > tail check also keeps the loop from spinning.
    while (tail < end) {
        sqlite3_stmt* extra = nullptr;
        const char* next = nullptr;
        const int more = sqlite3_prepare_v2(db, tail, int(end - tail), &extra, &next);
        const bool consumed = more == SQLITE_OK && !extra && next > tail;
        sqlite3_finalize(extra);
        if (!consumed) {
            sqlite3_finalize(stmt);
            throw DatabaseError(StatementTrace::maskSecretsOf(
                original, QStringLiteral("The statement text holds more than one statement or text the "
                                         "database cannot read")));
        }
        tail = next;
    }
    return stmt;
}

// The translation writes each bind as "?" and names them in order; each name is found in constant
// time, as a statement may hold thousands.
void bindAll(sqlite3* db, const QString& original, sqlite3_stmt* stmt, const QStringList& names,
             const Params& params) {
    // Binds stop at the smaller of the statement's parameter count and the name count. A name with
    // no matching Param binds NULL.
    for (int i = 1, n = std::min(sqlite3_bind_parameter_count(stmt), int(names.size())); i <= n; ++i) {
        const Param* param = params.find(names[i - 1]);
        const int rc = bindValue(stmt, i, param ? param->boundValue() : QVariant());
        if (rc != SQLITE_OK) {
            sqlite3_finalize(stmt);
            fail(db, original, rc);
        }
    }
}

// Runs a prepared statement to its end; returns the rows it changed (0 when it changed nothing,
// not the count of an earlier statement).
int stepToEnd(sqlite3* db, const QString& original, sqlite3_stmt* stmt) {
    // sqlite3_changes keeps the count of the last INSERT, UPDATE or DELETE. A SELECT or DDL would
    // therefore repeat an old count, so an unchanged total change counter yields 0 instead.
    const sqlite3_int64 before = sqlite3_total_changes64(db);
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    }
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE)
        fail(db, original, rc);
    return sqlite3_total_changes64(db) == before ? 0 : sqlite3_changes(db);
}

// Prepares a single read on the read connection; no cursor when the statement writes (it then runs on
// the session's connection) or is blank.
StatementRunner::Result readOn(sqlite3* reader, const QString& text, const dialect::Translation& translation,
                               const Params& params) {
    StatementRunner::Result result;
    if (translation.statements.isEmpty())
        return result;
    sqlite3_stmt* stmt = prepare(reader, text, translation.statements[0].toUtf8());
    if (!stmt)
        return result;
    // The statement is finalized and an empty result is returned, so runSqlite runs it on the
    // session's own connection.
    if (!sqlite3_stmt_readonly(stmt) || sqlite3_column_count(stmt) == 0) {
        sqlite3_finalize(stmt);
        return result;
    }
    // Binding happens on reader, so a failing bind reports reader's error message.
    bindAll(reader, text, stmt, translation.placeholders[0], params);
    result.cursor = std::make_unique<SqliteCursor>(stmt);
    return result;
}

StatementRunner::Result runSqlite(Session& session, const QString& text, const Params& params,
                                  bool wantRows) {
    sqlite3* db = session.sqliteHandle();
    dialect::Translation translation;
    try {
        // Translation errors become DatabaseError with secrets masked.
        translation = dialect::translate(text);
    } catch (const std::exception& e) {
        throw DatabaseError(StatementTrace::maskSecretsOf(text, QString::fromUtf8(e.what())));
    }
    const QStringList& statements = translation.statements;
    // The statements of a block run as one: when one fails, none of them has changed anything.
    const bool block = statements.size() > 1;
    // If any statement fails, the catch below rolls back to this savepoint.
    if (block)
        execute(db, text, "SAVEPOINT torva_block");
    // A lazy read outside the module's transactions runs on the session's read connection, so that its
    // open statement keeps no snapshot on the connection the saves write through.
    if (wantRows && !block && !session.inTransaction() && !usesSequence(text)) {
        if (sqlite3* reader = session.sqliteReader()) {
            // With no cursor from the reader, the same translation runs below on db.
            if (StatementRunner::Result read = readOn(reader, text, translation, params); read.cursor)
                return read;
        }
    }
    StatementRunner::Result result;
    try {
        // Statements run in order, and the changed rows of every stepped statement add up.
        for (qsizetype s = 0; s < statements.size(); ++s) {
            sqlite3_stmt* stmt = prepare(db, text, statements[s].toUtf8());
            if (!stmt) // blank or comment only
                continue;
            bindAll(db, text, stmt, translation.placeholders[s], params);
            // Only the last statement with columns becomes the cursor, and only when rows are
            // wanted. The savepoint is released first because the cursor is stepped later, after
            // run has returned.
            if (wantRows && s == statements.size() - 1 && sqlite3_column_count(stmt) > 0) {
                if (block)
                    execute(db, text, "RELEASE torva_block");
                result.cursor = std::make_unique<SqliteCursor>(stmt);
                return result;
            }
            result.rowsAffected += stepToEnd(db, text, stmt);
        }
    } catch (...) {
        if (block) {
            sqlite3_exec(db, "ROLLBACK TO torva_block", nullptr, nullptr, nullptr);
            sqlite3_exec(db, "RELEASE torva_block", nullptr, nullptr, nullptr);
        }
        throw;
    }
    if (block)
        execute(db, text, "RELEASE torva_block");
    return result;
}

StatementRunner::Result runQtSql(Session& session, const QString& text, const Params& params, bool wantRows) {
    QSqlQuery query(session.connection());
    // Forward-only mode lets the query be read once, front to back, by QtSqlCursor.
    query.setForwardOnly(true);
    if (!query.prepare(text))
        throw DatabaseError(StatementTrace::maskSecretsOf(text, query.lastError().databaseText()));
    for (int i = 0; i < params.count(); ++i)
        query.bindValue(QLatin1Char(':') + params.at(i).name(), params.at(i).boundValue());
    if (!query.exec())
        throw DatabaseError(StatementTrace::maskSecretsOf(text, query.lastError().databaseText()));
    StatementRunner::Result result;
    // A query is a cursor only when rows are wanted and it is a select; otherwise the driver's
    // affected-row count is returned.
    if (wantRows && query.isSelect())
        result.cursor = std::make_unique<QtSqlCursor>(std::move(query));
    else
        result.rowsAffected = query.numRowsAffected();
    return result;
}

} // namespace

StatementRunner::Result StatementRunner::run(Session& session, const QString& text, const Params& params,
                                             bool wantRows) {
    // The session is opened and connected before any tracing or counting.
    session.open();
    session.ensureConnected();
    // PASSWORD values become known secrets before the trace is published. The entry and any later
    // error text quoting them are then masked.
    for (int i = 0; i < params.count(); ++i)
        if (params.at(i).name().compare(QLatin1String("PASSWORD"), Qt::CaseInsensitive) == 0 &&
            !params.at(i).value().isNull())
            StatementTrace::addSecret(params.at(i).value().toString());
    trace(text, params);
    // This check comes after the trace, so a rejected text is still published.
    if (text.contains(QChar(0)))
        throw DatabaseError(QStringLiteral("The statement text contains a NUL character"));
    // Only texts that pass the NUL check are counted.
    session.countStatement();
    if (session.isSqlite())
        return runSqlite(session, text, params, wantRows);
    if (session.isPostgres())
        return runPostgres(session, text, params, wantRows);
    return runQtSql(session, text, params, wantRows);
}

} // namespace db
