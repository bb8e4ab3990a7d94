/*
 * Prepares PostgreSQL databases for the benchmark. It reads and rewrites the dbname of libpq
 * connection strings, creates a database through an administrative connection, and copies a SQLite
 * demo database onto the server. A copy is made only when the target holds no requisition headers;
 * a target whose counts already match the file is reused. Each step uses withConnection, so every
 * Qt connection name is removed once its work is done, even when the work throws.
 */
#include "PgDatabases.h"

#include "BenchOutput.h"
#include "PgRawStatements.h"
#include "Timing.h"
#include "hostdb/HostDatabase.h"
#include "hostdb/PostgresDatabase.h"
#include "platform/db/PostgresConnection.h"

#include <libpq-fe.h>

#include <QSqlDatabase>
#include <QSqlQuery>

#include <functional>
#include <stdexcept>

namespace bench {

namespace {

// Defaults of -1 stand for a count that could not be read; the defaulted == compares both fields.
struct Counts {
    long long headers = -1;
    long long materials = -1;
    bool operator==(const Counts&) const = default;
};

Counts countsOf(const QSqlDatabase& db) {
    // Yields -1 when the query fails or returns no row.
    const auto count = [&](const QString& table) {
        QSqlQuery q(db);
        return q.exec(hostdb::forDatabase(db, QStringLiteral("SELECT COUNT(*) FROM ") + table)) && q.next()
                   ? q.value(0).toLongLong()
                   : -1;
    };
    return {count(QStringLiteral("TORVA_MAT__REQUISICAO")), count(QStringLiteral("TORVA_MAT__MATERIAL"))};
}

// Runs work on a connection of its own named `name`, removed afterwards.
template <typename Work>
auto withConnection(const QString& name, const std::function<QSqlDatabase()>& open, Work&& work) {
    // Declared before db, so its destructor runs after db's handle is destroyed. removeDatabase
    // therefore runs with no handle left in this scope, including when open() or work throws.
    struct Remove {
        QString name;
        ~Remove() { QSqlDatabase::removeDatabase(name); }
    } remove{name};
    QSqlDatabase db = open();
    auto result = work(db);
    db.close();
    return result;
}

} // namespace

QString pgDatabaseName(const QString& conninfo) {
    char* error = nullptr;
    // PQconninfoParse accepts both the key=value form and URIs. The error text is freed unshown
    // because it can quote the password.
    PQconninfoOption* options = PQconninfoParse(conninfo.toUtf8().constData(), &error);
    if (!options) {
        // libpq's reason quotes the text, which may hold a password.
        PQfreemem(error);
        throw std::runtime_error("--pg: not a PostgreSQL connection string");
    }
    QString name;
    // libpq ends the option array with an entry whose keyword is null.
    for (PQconninfoOption* o = options; o->keyword; ++o)
        if (qstrcmp(o->keyword, "dbname") == 0 && o->val)
            name = QString::fromUtf8(o->val);
    PQconninfoFree(options);
    // Thrown both when dbname is absent and when it is given empty.
    if (name.isEmpty())
        throw std::runtime_error("--pg: the connection string names no database (dbname=...)");
    return name;
}

// Example: "host=h dbname=plant" with database "plant_small" gives "host=h dbname=plant
// dbname=plant_small", which libpq reads as plant_small.
QString withPgDatabase(const QString& conninfo, const QString& database) {
    // A keyword given again overrides the first.
    return conninfo + QStringLiteral(" dbname=") + database;
}

void createPgDatabaseIfMissing(const QString& conninfo, const QString& database) {
    const QString name = QStringLiteral("bench_pg_admin");
    withConnection(
        name,
        [&] {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
            // Connects to the database the connection string names, since the new database may not
            // exist yet.
            db::applyConnInfo(db, conninfo);
            if (!db.open())
                throw std::runtime_error("cannot connect to " +
                                         hostdb::shownConnInfo(conninfo).toStdString());
            return db;
        },
        [&](QSqlDatabase& db) {
            pg_conn* conn = db::postgresHandle(db);
            const QByteArray wanted = database.toUtf8();
            const char* values[] = {wanted.constData()};
            // The name is passed as parameter $1 rather than spliced into the query text.
            PGresult* r = PQexecParams(conn, "SELECT 1 FROM pg_database WHERE datname = $1", 1, nullptr,
                                       values, nullptr, nullptr, 0);
            const bool exists = PQntuples(r) > 0;
            PQclear(r);
            if (!exists)
                execPg(conn, QStringLiteral("CREATE DATABASE \"%1\"").arg(database));
            return exists;
        });
}

void ensurePgDemo(const QString& conninfo, const QString& sqlitePath) {
    // The source's counts are read on a connection of their own, which is closed and removed
    // before the target is opened.
    const Counts want = withConnection(
        QStringLiteral("bench_pg_source"),
        [&] { return hostdb::open(sqlitePath, QStringLiteral("bench_pg_source"), QStringLiteral("JSILVA")); },
        [](QSqlDatabase& db) { return countsOf(db); });
    const QString what =
        QStringLiteral("PostgreSQL database %1: %2 headers, %3 materials")
            .arg(pgDatabaseName(conninfo), thousands(want.headers), thousands(want.materials));
    const QString name = QStringLiteral("bench_pg_target");
    withConnection(
        name, [&] { return hostdb::openPostgres(conninfo, name, QStringLiteral("JSILVA")); },
        [&](QSqlDatabase& db) {
            const Counts have = countsOf(db);
            // Only the header and material counts are compared; equal counts are taken as the same
            // data and nothing is copied.
            if (have == want) {
                print(what + QStringLiteral(" (reused)"));
                return 0;
            }
            // A target with no headers is copied into even when it holds other rows; any other
            // mismatch throws.
            if (have.headers != 0)
                throw std::runtime_error(
                    (what + QStringLiteral(": the database holds other data (%1 headers); name an empty one")
                                .arg(have.headers))
                        .toStdString());
            print(what + QStringLiteral(": copying from %1").arg(sqlitePath));
            const Timing::Stopwatch watch;
            withConnection(
                QStringLiteral("bench_pg_copy"),
                [&] {
                    return hostdb::open(sqlitePath, QStringLiteral("bench_pg_copy"),
                                        QStringLiteral("JSILVA"));
                },
                [&](QSqlDatabase& source) {
                    // The source is opened again under its own connection name, since
                    // "bench_pg_source" was removed after counting.
                    hostdb::copyIntoPostgres(hostdb::handle(source), db);
                    return 0;
                });
            print(what + QStringLiteral(" (copied in %1 s)").arg(watch.elapsed().wall, 0, 'f', 1));
            return 0;
        });
}

} // namespace bench
