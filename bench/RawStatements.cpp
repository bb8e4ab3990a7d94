/*
 * Turns statements recorded by the statement trace into SQL and positional values, then runs them
 * again on the SQLite C API with nothing in between. rawStatements skips every entry that is not a
 * Statement, translates each one through dialect::translate and orders its named parameters to the
 * translation's placeholders with valuesInOrder. runRaw then prepares, binds, steps and finalises
 * each statement in turn. It folds column types and text lengths into benchSink so the reads
 * cannot be dropped. execRaw runs result-less SQL such as scripts.
 */
#include "RawStatements.h"

#include "Timing.h"

#include "platform/dialect/OracleDialect.h"

#include <sqlite3.h>

#include <QDateTime>
#include <QHash>

#include <stdexcept>

namespace bench {

namespace {

void bind(sqlite3_stmt* stmt, int index, const QVariant& value) {
    if (value.isNull()) {
        sqlite3_bind_null(stmt, index);
    } else if (value.typeId() == QMetaType::QString) {
        const QByteArray text = value.toString().toUtf8();
        sqlite3_bind_text(stmt, index, text.constData(), int(text.size()), SQLITE_TRANSIENT);
    } else if (value.typeId() == QMetaType::QDateTime) {
        const QByteArray text = value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8();
        sqlite3_bind_text(stmt, index, text.constData(), int(text.size()), SQLITE_TRANSIENT);
    } else {
        sqlite3_bind_double(stmt, index, value.toDouble());
    }
}

} // namespace

// Names are keyed through dialect::bindName so they match the translation's placeholder names. A
// placeholder with no value gets an empty QVariant, which bind turns into NULL. With duplicate
// names the later value wins, and a placeholder listed twice gets the same value twice.
QVariantList valuesInOrder(const QStringList& placeholders, const QList<QPair<QString, QVariant>>& named) {
    QHash<QString, QVariant> byName;
    for (const auto& [name, value] : named)
        byName.insert(dialect::bindName(name), value);
    QVariantList values;
    values.reserve(placeholders.size());
    for (const QString& name : placeholders)
        values << byName.value(name);
    return values;
}

std::vector<RawStatement> rawStatements(const std::vector<db::TraceEntry>& entries) {
    std::vector<RawStatement> raw;
    for (const db::TraceEntry& entry : entries) {
        if (entry.kind != db::TraceEntry::Kind::Statement)
            continue;
        const dialect::Translation& t = dialect::translate(entry.text);
        if (t.statements.size() != 1)
            throw std::runtime_error("a recorded statement translates to several");
        RawStatement s;
        s.sql = t.statements.first().toUtf8();
        s.values = valuesInOrder(t.placeholders.first(), entry.params);
        raw.push_back(std::move(s));
    }
    return raw;
}

// The row cap is tested before sqlite3_step, so no row past maxRows is ever stepped. The result
// code is checked only when the loop ended on its own. For example, with maxRows 100 and 100 rows
// read, rc is still SQLITE_ROW and is rightly not treated as an error.
void runRaw(sqlite3* db, const std::vector<RawStatement>& statements, int maxRows) {
    long long sink = 0;
    for (const RawStatement& s : statements) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, s.sql.constData(), int(s.sql.size()), &stmt, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db));
        for (int k = 0; k < int(s.values.size()); ++k)
            bind(stmt, k + 1, s.values[k]);
        int rc = SQLITE_DONE;
        int rows = 0;
        while ((maxRows < 0 || rows < maxRows) && (rc = sqlite3_step(stmt)) == SQLITE_ROW) {
            ++rows;
            for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
                sink += sqlite3_column_type(stmt, c);
                if (sqlite3_column_type(stmt, c) == SQLITE_TEXT)
                    sink += sqlite3_column_bytes(stmt, c);
            }
        }
        sqlite3_finalize(stmt);
        if (maxRows < 0 || rows < maxRows) {
            if (rc != SQLITE_DONE)
                throw std::runtime_error(sqlite3_errmsg(db));
        }
    }
    // The volatile total is written once per call rather than once per column, keeping the added
    // cost out of the loop.
    benchSink = benchSink + sink;
}

void execRaw(sqlite3* db, const QString& sql) {
    // sqlite3_exec allocates the message, so it is copied into a std::string and freed before the
    // throw. A null message falls back to a fixed text.
    char* message = nullptr;
    if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &message) != SQLITE_OK) {
        const std::string text = message ? message : "sqlite3_exec failed";
        sqlite3_free(message);
        throw std::runtime_error(text);
    }
}

} // namespace bench
