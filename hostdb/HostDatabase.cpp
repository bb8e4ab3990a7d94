#include "HostDatabase.h"

#include "HostSession.h"
#include "RoutineQuery.h"
#include "Routines.h"
#include "Schema.h"

#include "platform/dialect/OracleDialect.h"
#include "platform/dialect/SharedAccess.h"

#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <stdexcept>

namespace hostdb {

namespace {

// Marker function whose destructor frees the connection's session state when SQLite closes the connection.
void sessionMarker(sqlite3_context* c, int, sqlite3_value**) {
    // The returned value is never used; the function exists only so its destroy callback fires.
    sqlite3_result_int(c, 1);
}

// SQLite passes the user data given at registration, which is the connection itself. Only that
// connection's registry entry is erased, so a session shared with another connection lives on.
void dropSession(void* db) {
    HostSession::detach(static_cast<sqlite3*>(db));
}

// HOSTDB_SHARE_SESSION(reader): the module's read connection beside this one gets the host routines,
// sharing this connection's session state (clock, user, company, flags).
void shareSession(sqlite3_context* c, int, sqlite3_value** argv) {
    // This is null unless the argument was bound as a pointer with this exact type tag, so a plain
    // SQL value is refused below.
    auto* reader = static_cast<sqlite3*>(sqlite3_value_pointer(argv[0], dialect::kSqliteReaderPointerType));
    // The connection that registered HOSTDB_SHARE_SESSION, whose session is shared.
    auto* db = static_cast<sqlite3*>(sqlite3_user_data(c));
    if (!reader) {
        sqlite3_result_error(c, "HOSTDB_SHARE_SESSION: no connection given", -1);
        return;
    }
    // A reader that already has a session keeps it, so repeated calls do not replace its state.
    if (!HostSession::of(reader)) {
        HostSession::share(db, reader);
        // The marker is registered with the reader as user data, so closing the reader drops only
        // the reader's entry.
        if (sqlite3_create_function_v2(reader, "HOSTDB_SESSION", 0, SQLITE_UTF8, reader, sessionMarker,
                                       nullptr, nullptr, dropSession) != SQLITE_OK) {
            // The share is undone so that no entry is left without a marker to remove it.
            HostSession::detach(reader);
            sqlite3_result_error(c, "HOSTDB_SHARE_SESSION: cannot register the session marker", -1);
            return;
        }
    }
    // Exceptions must not cross back into SQLite's C code, so they become an SQL error result.
    try {
        // The reader is now known, so attach returns the shared session and ignores the default
        // user. The marker and sharing functions are not registered a second time.
        registerRoutines(reader);
    } catch (const std::exception& error) {
        sqlite3_result_error(c, error.what(), -1);
        return;
    }
    sqlite3_result_int(c, 1);
}

// This throws, through handle, on a connection that is not SQLite, and also when the routines were
// never registered.
HostSession& sessionFor(const QSqlDatabase& db) {
    HostSession* session = HostSession::of(handle(db));
    if (!session)
        throw std::runtime_error("hostdb: connection without host routines");
    return *session;
}

bool isPostgres(const QSqlDatabase& db) {
    return db.driverName() == QLatin1String("QPSQL");
}

// The stand-in's session state on PostgreSQL: settings "torva.NAME" of the connection.
void setSetting(const QSqlDatabase& db, const char* name, const QString& value) {
    // With false as the third argument, the setting lasts for the whole session, not just the
    // current transaction.
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT set_config(?, ?, false)"));
    q.addBindValue(QStringLiteral("torva.") + QLatin1String(name));
    q.addBindValue(value);
    if (!q.exec())
        throw std::runtime_error(("hostdb: " + q.lastError().text()).toStdString());
}

// With true as the second argument, an unset setting yields null rather than an error; the code
// treats that as empty and returns the fallback. A value that is not a number gives 0.
int setting(const QSqlDatabase& db, const char* name, int fallback) {
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT current_setting(?, true)"));
    q.addBindValue(QStringLiteral("torva.") + QLatin1String(name));
    if (!q.exec() || !q.next() || q.value(0).toString().isEmpty())
        return fallback;
    return q.value(0).toInt();
}

} // namespace

// The state is checked before attach. A second call therefore keeps the existing session and its
// user and does not register the two functions again.
void registerRoutines(sqlite3* db, const QString& user) {
    const bool known = HostSession::of(db) != nullptr;
    HostSession* session = HostSession::attach(db, user);
    if (!known && sqlite3_create_function_v2(db, "HOSTDB_SESSION", 0, SQLITE_UTF8, db, sessionMarker, nullptr,
                                             nullptr, dropSession) != SQLITE_OK)
        throw std::runtime_error("hostdb: cannot register the session marker");
    // Because of SQLITE_DIRECTONLY, this can be called only from top-level SQL, not from triggers
    // or views.
    if (!known && sqlite3_create_function_v2(db, "HOSTDB_SHARE_SESSION", 1, SQLITE_UTF8 | SQLITE_DIRECTONLY,
                                             db, shareSession, nullptr, nullptr, nullptr) != SQLITE_OK)
        throw std::runtime_error("hostdb: cannot register the session sharing");
    keepRoutineStatements(db);
    // Ours first, so the dialect keeps our clock and user and only adds what is missing.
    registerSessionRoutines(db, session);
    registerStockRoutines(db);
    registerAccountingRoutines(db, session);
    dialect::registerBuiltins(db);
}

// Example on PostgreSQL: "SELECT IFNULL(A,0) FROM TORVA_MAT__REQUISICAO" becomes "SELECT
// COALESCE(A,0) FROM TORVA_MAT.REQUISICAO". Group 1 cannot contain a double underscore, so
// TORVA__PKG__NAME splits at its first one and gives TORVA.PKG__NAME.
QString forDatabase(const QSqlDatabase& db, const QString& standInSql) {
    if (!isPostgres(db))
        return standInSql;
    static const QRegularExpression schemaObject(
        QStringLiteral("\\b([A-Za-z0-9]+(?:_[A-Za-z0-9]+)*)__([A-Za-z0-9_]+)"));
    static const QRegularExpression ifNull(QStringLiteral("\\bIFNULL\\s*\\("),
                                           QRegularExpression::CaseInsensitiveOption);
    QString sql = standInSql;
    sql.replace(schemaObject, QStringLiteral("\\1.\\2"));
    sql.replace(ifNull, QStringLiteral("COALESCE("));
    return sql;
}

// For QSQLITE, the driver handle is a QVariant holding a sqlite3*; the type name check rejects
// every other driver.
sqlite3* handle(const QSqlDatabase& db) {
    const QVariant v = db.driver()->handle();
    if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3*") != 0)
        throw std::runtime_error("hostdb: not a SQLite connection");
    sqlite3* h = *static_cast<sqlite3* const*>(v.data());
    if (!h)
        throw std::runtime_error("hostdb: connection not open");
    return h;
}

// The steps run in order on the raw handle: shared-file access, the routines, the missing schema,
// then the date columns. Any failure throws with the connection already added.
QSqlDatabase open(const QString& path, const QString& connectionName, const QString& user) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
    db.setDatabaseName(path);
    if (!db.open())
        throw std::runtime_error(
            ("hostdb: cannot open " + path + ": " + db.lastError().text()).toStdString());
    sqlite3* h = handle(db);
    dialect::configureSharedAccess(h);
    registerRoutines(h, user);
    createSchema(h);
    dialect::registerDateColumns(h);
    return db;
}

void setClockOffset(const QSqlDatabase& db, qint64 seconds) {
    if (isPostgres(db))
        return setSetting(db, "clock_offset", QString::number(seconds));
    sessionFor(db).clockOffsetSeconds = seconds;
}

void setSessionUser(const QSqlDatabase& db, const QString& user) {
    // Trimmed and upper-cased as in attach, so " jsilva " becomes JSILVA.
    if (isPostgres(db))
        return setSetting(db, "session_user", user.trimmed().toUpper());
    sessionFor(db).user = user.trimmed().toUpper();
}

void setCompany(const QSqlDatabase& db, int company) {
    if (isPostgres(db))
        return setSetting(db, "company", QString::number(company));
    sessionFor(db).company = company;
}

int company(const QSqlDatabase& db) {
    // On PostgreSQL, an unset company reads as 1.
    if (isPostgres(db))
        return setting(db, "company", 1);
    return sessionFor(db).company;
}

void setPermissionFlags(const QSqlDatabase& db, int noInsert, int noUpdate, int noDelete) {
    if (isPostgres(db)) {
        setSetting(db, "no_insert", QString::number(noInsert));
        setSetting(db, "no_update", QString::number(noUpdate));
        setSetting(db, "no_delete", QString::number(noDelete));
        return;
    }
    HostSession& session = sessionFor(db);
    session.noInsert = noInsert;
    session.noUpdate = noUpdate;
    session.noDelete = noDelete;
}

int nlsCalls(const QSqlDatabase& db) {
    if (isPostgres(db))
        return setting(db, "nls_calls", 0);
    return sessionFor(db).nlsCalls;
}

int pendingInconsistencies(const QSqlDatabase& db) {
    if (isPostgres(db)) {
        // Messages waiting in the session's pipe (PostgresRoutines), each one inconsistency.
        QSqlQuery q(db);
        // On PostgreSQL, each waiting message counts as one. Coalesce gives 0 when the session's
        // pipe has no row.
        if (!q.exec(QStringLiteral("SELECT coalesce((SELECT items FROM dbms_pipe.db_pipes WHERE name = "
                                   "torva_fis.hostdb_ctb_pipe()), 0)")) ||
            !q.next())
            throw std::runtime_error("hostdb: " + q.lastError().text().toStdString());
        return q.value(0).toInt();
    }
    return sessionFor(db).pendingInconsistencies.size();
}

} // namespace hostdb
