/*
 * Replays a module path's recorded statements straight through libpq, giving the baseline for the
 * module's server figures. pgRawStatements translates each traced statement for PostgreSQL, which
 * may yield several statements per entry, and binds each statement's named parameters from the
 * entry by name, ignoring case. Values are sent as text with a numeric or timestamp type where one
 * applies. runPgRaw sends each statement with PQexecParams and touches every returned field.
 * execPg runs one statement without parameters, and it and runPgRaw throw through the same check.
 */
#include "PgRawStatements.h"

#include "Timing.h"

#include "platform/dialect/PostgresTranslator.h"

#include <libpq-fe.h>

#include <QDateTime>

#include <stdexcept>

namespace bench {

namespace {

// Type oids the module's parameters are sent as: numbers as numeric, dates as timestamp.
constexpr unsigned kNumeric = 1700, kTimestamp = 1114;

// Integers and bools go as decimal text, so true is 1. Doubles use 17 significant digits so that
// the value survives the text round trip. Datetimes go to whole seconds, and every other type goes
// as text with type 0.
void addParameter(PgRawStatement& s, const QVariant& v) {
    QByteArray text;
    unsigned type = 0;
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Bool:
        text = QByteArray::number(v.toLongLong());
        type = kNumeric;
        break;
    case QMetaType::Double:
    case QMetaType::Float:
        text = QByteArray::number(v.toDouble(), 'g', 17);
        type = kNumeric;
        break;
    case QMetaType::QDateTime:
        text = v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8();
        type = kTimestamp;
        break;
    default:
        text = v.toString().toUtf8();
    }
    // An empty text is sent as NULL as well as a null variant. The three vectors grow together, so
    // index i refers to the same parameter in each.
    s.nulls.push_back(v.isNull() || text.isEmpty());
    s.values.push_back(text);
    s.types.push_back(type);
}

// Throws unless the result is a success; clears it either way.
void check(PGresult* r, const QByteArray& sql) {
    const ExecStatusType status = PQresultStatus(r);
    if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) {
        PQclear(r);
        return;
    }
    const std::string message = PQresultErrorMessage(r);
    PQclear(r);
    // The statement is cut to 200 bytes in the message.
    throw std::runtime_error(message + " [" + sql.left(200).toStdString() + "]");
}

} // namespace

std::vector<PgRawStatement> pgRawStatements(const std::vector<db::TraceEntry>& entries) {
    std::vector<PgRawStatement> raw;
    for (const db::TraceEntry& entry : entries) {
        // Only statement entries are replayed; other trace entries, such as transactions, are
        // skipped.
        if (entry.kind != db::TraceEntry::Kind::Statement)
            continue;
        const dialect::PostgresTranslation t = dialect::translateForPostgres(entry.text);
        for (qsizetype i = 0; i < t.statements.size(); ++i) {
            PgRawStatement s;
            s.sql = t.statements[i].toUtf8();
            // When no traced parameter matches a name, the value stays a null QVariant and is sent
            // as NULL. When several match, the last one wins.
            for (const QString& name : t.parameters[size_t(i)]) {
                QVariant value;
                for (const auto& [given, v] : entry.params)
                    if (given.compare(name, Qt::CaseInsensitive) == 0)
                        value = v;
                addParameter(s, value);
            }
            raw.push_back(std::move(s));
        }
    }
    return raw;
}

void runPgRaw(pg_conn* conn, const std::vector<PgRawStatement>& statements) {
    long long sink = 0;
    std::vector<const char*> values;
    for (const PgRawStatement& s : statements) {
        const int n = int(s.values.size());
        // Reused across statements. The pointers point into s.values, which outlive the call they
        // are passed to.
        values.assign(size_t(n), nullptr);
        for (int i = 0; i < n; ++i)
            values[size_t(i)] = s.nulls[size_t(i)] ? nullptr : s.values[size_t(i)].constData();
        // Text parameters and a text result. With no parameters, null arrays are passed instead of
        // empty ones.
        PGresult* r = PQexecParams(conn, s.sql.constData(), n, n ? s.types.data() : nullptr,
                                   n ? values.data() : nullptr, nullptr, nullptr, 0);
        for (int row = 0; row < PQntuples(r); ++row)
            for (int c = 0; c < PQnfields(r); ++c)
                sink += PQgetisnull(r, row, c) ? 0 : PQgetlength(r, row, c) + (PQgetvalue(r, row, c)[0] != 0);
        check(r, s.sql);
    }
    // Accumulated into benchSink, so that the fields read stay observable outside this function.
    benchSink = benchSink + sink;
}

void execPg(pg_conn* conn, const QString& sql) {
    const QByteArray text = sql.toUtf8();
    check(PQexec(conn, text.constData()), text);
}

} // namespace bench
