/*
 * Captures, reapplies and sets up PostgreSQL session state. capture reads the session-level user
 * settings and the current role (and, when asked, rows from a host function) into a name/value
 * list; apply writes such a list onto another connection, as the read connection does before its
 * cursors. prepareModuleSession gives a new connection its fixed encoding, string quoting, date
 * style, lock timeout and search path. quotedIdentifier lets apply put a role name into SET ROLE.
 */
#include "PostgresSessionSettings.h"

#include "DatabaseError.h"
#include "PostgresConnection.h"
#include "platform/dialect/SharedAccess.h"

#include <libpq-fe.h>

#include <QVariant>

namespace db {

namespace {

// PQescapeIdentifier wraps the name in double quotes; the result is copied before the libpq buffer
// is freed.
QByteArray quotedIdentifier(pg_conn* conn, const QByteArray& name) {
    char* quoted = PQescapeIdentifier(conn, name.constData(), size_t(name.size()));
    if (!quoted)
        throw DatabaseError(QString::fromUtf8(PQerrorMessage(conn)).trimmed());
    const QByteArray result(quoted);
    PQfreemem(quoted);
    return result;
}

} // namespace

// The role row has an empty name, which no pg_settings row has, and appears only when SET ROLE has
// made current_user differ from session_user.
PostgresSessionSettings PostgresSessionSettings::capture(pg_conn* conn, bool hostState) {
    // clang-format off
    static constexpr char kQuery[] =
        "SELECT name, setting FROM pg_settings WHERE source = 'session' AND context = 'user' "
        "UNION ALL SELECT '', current_user::text WHERE current_user <> session_user";
    static constexpr char kHostState[] = " UNION ALL SELECT name, setting FROM public.hostdb_session_state()";
    // clang-format on
    const QByteArray query = hostState ? QByteArray(kQuery) + kHostState : QByteArray(kQuery);
    const PgResult rows = pgExec(conn, QString::fromLatin1(query), query);
    PostgresSessionSettings settings;
    for (int row = 0; row < PQntuples(rows.get()); ++row) {
        const QByteArray name(PQgetvalue(rows.get(), row, 0));
        const QByteArray value(PQgetvalue(rows.get(), row, 1));
        if (name.isEmpty())
            settings.role = value;
        else
            settings.values.emplace_back(name, value);
    }
    return settings;
}

bool PostgresSessionSettings::hostKeepsState(pg_conn* conn) {
    static constexpr char kQuery[] = "SELECT to_regprocedure('public.hostdb_session_state()') IS NOT NULL";
    const PgResult found = pgExec(conn, QString::fromLatin1(kQuery), QByteArray(kQuery));
    // True only when the one row holds "t", that is, when the function exists.
    return PQntuples(found.get()) == 1 && qstrcmp(PQgetvalue(found.get(), 0, 0), "t") == 0;
}

void PostgresSessionSettings::apply(pg_conn* conn) const {
    // An empty role gives RESET ROLE, so a role left on the connection from an earlier apply is
    // dropped.
    pgCommand(conn, role.isEmpty() ? "RESET ROLE" : ("SET ROLE " + quotedIdentifier(conn, role)).constData());
    if (values.empty())
        return;
    // Two values build "SELECT set_config($1::text, coalesce($2::text, ''), false),
    // set_config($3::text, coalesce($4::text, ''), false)"; false makes each setting last for the
    // session rather than the transaction.
    QByteArray sql = "SELECT ";
    std::vector<QVariant> parameters;
    for (const auto& [name, value] : values) {
        if (!parameters.empty())
            sql += ", ";
        // An empty text is bound as NULL (Oracle's empty string); set_config gets '' back.
        sql += "set_config($" + QByteArray::number(parameters.size() + 1) + "::text, coalesce($" +
               QByteArray::number(parameters.size() + 2) + "::text, ''), false)";
        parameters.emplace_back(QString::fromUtf8(name));
        parameters.emplace_back(QString::fromUtf8(value));
    }
    pgExec(conn, QString::fromUtf8(sql), sql, parameters);
}

// The search_path part prepends oracle and pg_catalog unless oracle already comes first:
// "\"$user\", public" becomes "oracle, pg_catalog, \"$user\", public", while "oracle, public" is
// left as it is. Each set_config is session-wide, not local to a transaction.
void prepareModuleSession(pg_conn* conn) {
    if (PQsetClientEncoding(conn, "UTF8") != 0)
        throw DatabaseError(QString::fromUtf8(PQerrorMessage(conn)).trimmed());
    // clang-format off
    static constexpr char kSettings[] =
        "SELECT set_config('standard_conforming_strings', 'on', false), "
        "set_config('datestyle', 'ISO, DMY', false), "
        "set_config('lock_timeout', $1::text, false), "
        "CASE WHEN current_setting('search_path') ~* '^\\s*\"?oracle\"?\\s*(,|$)' THEN '' "
        "ELSE set_config('search_path', 'oracle, pg_catalog, ' || current_setting('search_path'), false) END";
    // clang-format on
    // A wait for another clerk's lock ends as the file's busy timeout does, with an error the clerk is told.
    pgExec(conn, QString::fromLatin1(kSettings), QByteArray(kSettings),
           {QVariant(QString::number(dialect::kBusyTimeoutMilliseconds) + QStringLiteral("ms"))});
}

} // namespace db
