/*
 * Helpers for running statements directly through libpq under a Qt QPSQL connection.
 * postgresHandle pulls the PGconn out of the Qt driver, applyConnInfo spreads a libpq connection
 * string over the QSqlDatabase settings, and pgExec binds QVariant parameters as typed text (bytes
 * as binary) and runs PQexecParams, turning any failure into a DatabaseError from pgError.
 * PgResult owns the returned PGresult and clears it when destroyed or overwritten; pgCommand,
 * pgRowsAffected and isConflictError build on these.
 */
#include "PostgresConnection.h"

#include "DatabaseError.h"
#include "StatementTrace.h"

#include <libpq-fe.h>

#include <QDateTime>
#include <QSqlDriver>

namespace db {

namespace {

// Type oids of the parameters the module binds.
constexpr Oid kNumericOid = 1700;
constexpr Oid kTimestampOid = 1114;
constexpr Oid kByteaOid = 17;

QString errorText(PGconn* conn, PGresult* result) {
    // The server's primary message with its SQLSTATE appended is preferred; without a result or a
    // primary message, the connection's last error text is used.
    if (result) {
        const char* primary = PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY);
        const char* state = PQresultErrorField(result, PG_DIAG_SQLSTATE);
        if (primary)
            return QString::fromUtf8(primary) +
                   (state ? QStringLiteral(" (SQLSTATE %1)").arg(QString::fromLatin1(state)) : QString());
    }
    return QString::fromUtf8(PQerrorMessage(conn)).trimmed();
}

} // namespace

PgResult::~PgResult() {
    PQclear(result_);
}

PgResult& PgResult::operator=(PgResult&& other) noexcept {
    // The self check keeps a self-move from clearing the result it would then keep; otherwise the
    // held result is cleared before the other's is taken.
    if (this != &other) {
        PQclear(result_);
        result_ = other.release();
    }
    return *this;
}

pg_conn* postgresHandle(const QSqlDatabase& db) {
    // Any other driver or a closed connection gives nullptr, which callers must handle.
    if (db.driverName() != QLatin1String("QPSQL") || !db.driver() || !db.isOpen())
        return nullptr;
    const QVariant handle = db.driver()->handle();
    // The driver's handle is a QVariant holding the pointer; its type name is checked under both
    // spellings before the pointer is read out.
    if (!handle.isValid() ||
        (qstrcmp(handle.typeName(), "PGconn*") != 0 && qstrcmp(handle.typeName(), "pg_conn*") != 0))
        return nullptr;
    return *static_cast<PGconn* const*>(handle.data());
}

void applyConnInfo(QSqlDatabase& db, const QString& conninfo) {
    char* error = nullptr;
    PQconninfoOption* options = PQconninfoParse(conninfo.toUtf8().constData(), &error);
    if (!options) {
        const QString message = error ? QString::fromUtf8(error).trimmed() : QStringLiteral("out of memory");
        PQfreemem(error);
        throw DatabaseError(QStringLiteral("Not a PostgreSQL connection string: %1").arg(message));
    }
    QStringList rest;
    for (PQconninfoOption* o = options; o->keyword; ++o) {
        // PQconninfoParse lists every keyword it knows, unset ones with no value, so only the ones
        // given are applied.
        if (!o->val || !*o->val)
            continue;
        const QString key = QString::fromUtf8(o->keyword);
        const QString value = QString::fromUtf8(o->val);
        if (key == QLatin1String("host"))
            db.setHostName(value);
        else if (key == QLatin1String("port"))
            db.setPort(value.toInt());
        else if (key == QLatin1String("dbname"))
            db.setDatabaseName(value);
        else if (key == QLatin1String("user"))
            db.setUserName(value);
        else if (key == QLatin1String("password"))
            db.setPassword(value);
        else
            rest << key + u'=' + value;
    }
    // All values were already copied into QStrings, so the option array can be freed here.
    PQconninfoFree(options);
    // Keywords without a QSqlDatabase setter become Qt connect options joined by ';', such as
    // "sslmode=require;connect_timeout=5".
    db.setConnectOptions(rest.join(u';'));
}

PgResult pgExec(pg_conn* conn, const QString& original, const QByteArray& sql,
                const std::vector<QVariant>& parameters) {
    const int n = int(parameters.size());
    // texts owns the bytes that values points into, so it must outlive PQexecParams; a null
    // parameter keeps a null pointer, which libpq sends as SQL NULL.
    std::vector<QByteArray> texts(static_cast<size_t>(n));
    std::vector<const char*> values(size_t(n), nullptr);
    // A type of 0 leaves the parameter's type to the server, as for text.
    std::vector<Oid> types(size_t(n), 0);
    std::vector<int> lengths(size_t(n), 0);
    std::vector<int> formats(size_t(n), 0);
    for (int i = 0; i < n; ++i) {
        const QVariant& v = parameters[size_t(i)];
        if (v.isNull())
            continue;
        switch (v.typeId()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
            texts[size_t(i)] = QByteArray::number(v.toLongLong());
            types[size_t(i)] = kNumericOid;
            break;
        case QMetaType::Bool:
            // Booleans are sent as the numbers 1 and 0.
            texts[size_t(i)] = v.toBool() ? "1" : "0";
            types[size_t(i)] = kNumericOid;
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            // Seventeen significant digits bring any double back unchanged.
            texts[size_t(i)] = QByteArray::number(v.toDouble(), 'g', 17);
            types[size_t(i)] = kNumericOid;
            break;
        case QMetaType::QDateTime:
            texts[size_t(i)] = v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8();
            types[size_t(i)] = kTimestampOid;
            break;
        case QMetaType::QDate:
            // A date is sent as that day's midnight timestamp.
            texts[size_t(i)] = v.toDate().toString(QStringLiteral("yyyy-MM-dd 00:00:00")).toUtf8();
            types[size_t(i)] = kTimestampOid;
            break;
        case QMetaType::QByteArray:
            texts[size_t(i)] = v.toByteArray();
            types[size_t(i)] = kByteaOid;
            // Bytes go in binary format with an explicit length; for text-format parameters libpq
            // ignores the length.
            formats[size_t(i)] = 1;
            lengths[size_t(i)] = int(texts[size_t(i)].size());
            break;
        default:
            texts[size_t(i)] = v.toString().toUtf8();
            if (texts[size_t(i)].isEmpty())
                continue; // Oracle's empty text is NULL
        }
        values[size_t(i)] = texts[size_t(i)].constData();
    }
    // With no parameters the arrays are passed as null; the final 0 asks for results in text
    // format.
    PgResult result(PQexecParams(conn, sql.constData(), n, n ? types.data() : nullptr,
                                 n ? values.data() : nullptr, n ? lengths.data() : nullptr,
                                 n ? formats.data() : nullptr, 0));
    // A null result from PQexecParams is treated as a fatal error and reported from the
    // connection's message.
    const ExecStatusType status = result.get() ? PQresultStatus(result.get()) : PGRES_FATAL_ERROR;
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
        throw pgError(conn, original, result.get());
    }
    return result;
}

DatabaseError pgError(pg_conn* conn, const QString& original, pg_result* result) {
    // A lost connection takes precedence over any SQLSTATE; otherwise the five-character SQLSTATE
    // is read as a base-36 number, so "40001" gives 4·36⁴+1 = 6718465, and 0 stands for none.
    const char* state = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
    // The server went away (restarted, the backend ended): the session reconnects before its next
    // statement, and the error says the connection was lost.
    const int code = PQstatus(conn) != CONNECTION_OK ? DatabaseError::kConnectionLost
                     : state                         ? int(strtol(state, nullptr, 36))
                                                     : 0;
    // The statement text goes through StatementTrace::maskSecretsOf together with the error text
    // before it is put into the error.
    return DatabaseError(StatementTrace::maskSecretsOf(original, errorText(conn, result)), code);
}

void pgCommand(pg_conn* conn, const char* sql) {
    // The command text doubles as the text reported with an error, and it runs without a parameter
    // list.
    pgExec(conn, QString::fromUtf8(sql), QByteArray(sql));
}

int pgRowsAffected(const PgResult& result) {
    const char* tuples = PQcmdTuples(result.get());
    // PQcmdTuples gives an empty string for commands that report no count, which reads as 0.
    return tuples && *tuples ? atoi(tuples) : 0;
}

bool isConflictError(const QString& sqlState) {
    // True for the SQLSTATEs of a detected deadlock (40P01) and a serialization failure (40001).
    return sqlState == QLatin1String("40P01") || sqlState == QLatin1String("40001");
}

} // namespace db
