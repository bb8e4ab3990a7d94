#include "StatementRunner.h"

#include "DatabaseError.h"
#include "OracleDialect.h"
#include "QtSqlCursor.h"
#include "Session.h"
#include "SqliteCursor.h"
#include "StatementTrace.h"

#include <sqlite3.h>

#include <QSqlError>
#include <QSqlQuery>

namespace db {

namespace {

void trace(const QString& text, const Params& params) {
    TraceEntry entry;
    entry.text = text;
    for (int i = 0; i < params.count(); ++i)
        entry.params.append({params.at(i).name(), params.at(i).value()});
    StatementTrace::publish(std::move(entry));
}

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

[[noreturn]] void fail(sqlite3* db, const QString& original, int rc) {
    throw DatabaseError(StatementTrace::maskSecretsOf(original, QString::fromUtf8(sqlite3_errmsg(db))), rc);
}

StatementRunner::Result runSqlite(Session& session, const QString& text, const Params& params,
                                  bool wantRows) {
    sqlite3* db = session.sqliteHandle();
    QStringList statements;
    try {
        statements = dialect::translate(text).statements;
    } catch (const std::exception& e) {
        throw DatabaseError(StatementTrace::maskSecretsOf(text, QString::fromUtf8(e.what())));
    }
    StatementRunner::Result result;
    for (qsizetype s = 0; s < statements.size(); ++s) {
        const QByteArray utf8 = statements[s].toUtf8();
        const char* tail = utf8.constData();
        const char* end = tail + utf8.size();
        while (tail < end) {
            sqlite3_stmt* stmt = nullptr;
            const char* next = nullptr;
            int rc = sqlite3_prepare_v2(db, tail, int(end - tail), &stmt, &next);
            if (rc != SQLITE_OK)
                fail(db, text, rc);
            tail = next;
            if (!stmt) // blank or comment only
                continue;
            for (int i = 1, n = sqlite3_bind_parameter_count(stmt); i <= n; ++i) {
                const char* name = sqlite3_bind_parameter_name(stmt, i);
                const Param* param = name ? params.find(QString::fromUtf8(name + 1)) : nullptr;
                rc = bindValue(stmt, i, param ? param->boundValue() : QVariant());
                if (rc != SQLITE_OK) {
                    sqlite3_finalize(stmt);
                    fail(db, text, rc);
                }
            }
            const bool last = s == statements.size() - 1 && tail >= end;
            if (wantRows && last && sqlite3_column_count(stmt) > 0) {
                result.cursor = std::make_unique<SqliteCursor>(stmt);
                return result;
            }
            while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
            }
            sqlite3_finalize(stmt);
            if (rc != SQLITE_DONE)
                fail(db, text, rc);
            result.rowsAffected += sqlite3_changes(db);
        }
    }
    return result;
}

StatementRunner::Result runQtSql(Session& session, const QString& text, const Params& params, bool wantRows) {
    QSqlQuery query(session.connection());
    query.setForwardOnly(true);
    if (!query.prepare(text))
        throw DatabaseError(StatementTrace::maskSecretsOf(text, query.lastError().databaseText()));
    for (int i = 0; i < params.count(); ++i)
        query.bindValue(QLatin1Char(':') + params.at(i).name(), params.at(i).boundValue());
    if (!query.exec())
        throw DatabaseError(StatementTrace::maskSecretsOf(text, query.lastError().databaseText()));
    StatementRunner::Result result;
    if (wantRows && query.isSelect())
        result.cursor = std::make_unique<QtSqlCursor>(std::move(query));
    else
        result.rowsAffected = query.numRowsAffected();
    return result;
}

} // namespace

StatementRunner::Result StatementRunner::run(Session& session, const QString& text, const Params& params,
                                             bool wantRows) {
    session.open();
    trace(text, params);
    if (session.isSqlite())
        return runSqlite(session, text, params, wantRows);
    return runQtSql(session, text, params, wantRows);
}

} // namespace db
