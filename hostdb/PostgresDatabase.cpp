#include "PostgresDatabase.h"

#include "DemoData.h"
#include "Fixture.h"
#include "HostDatabase.h"
#include "PostgresSchema.h"
#include "Schema.h"

#include "platform/db/PostgresConnection.h"

#include <libpq-fe.h>
#include <sqlite3.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <stdexcept>

#include <signal.h>

namespace hostdb {

namespace {

// A null handle from db::postgresHandle becomes an exception here, so no libpq call below ever
// receives a null connection.
PGconn* pgHandle(const QSqlDatabase& db) {
    PGconn* conn = db::postgresHandle(db);
    if (!conn)
        throw std::runtime_error("hostdb: not an open PostgreSQL connection");
    return conn;
}

// Both command and row results count as success, so SELECTs run only for their effect (set_config,
// setval, advisory locks) pass. The error text is copied before PQclear frees the result, and the
// message quotes at most the first 200 characters of the statement.
void run(PGconn* conn, const QString& sql) {
    PGresult* r = PQexec(conn, sql.toUtf8().constData());
    const ExecStatusType status = PQresultStatus(r);
    const QString error = QString::fromUtf8(PQresultErrorMessage(r)).trimmed();
    PQclear(r);
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        throw std::runtime_error(("hostdb: " + error + " [" + sql.left(200) + "]").toStdString());
}

// Returns the first column of the first row as text, or a null QString when there is no row; any
// status other than rows throws. Callers compare the text form, e.g. "t" for a true boolean and
// "0" for an empty count.
QString scalar(PGconn* conn, const QString& sql) {
    PGresult* r = PQexec(conn, sql.toUtf8().constData());
    if (PQresultStatus(r) != PGRES_TUPLES_OK) {
        const QString error = QString::fromUtf8(PQresultErrorMessage(r)).trimmed();
        PQclear(r);
        throw std::runtime_error(("hostdb: " + error).toStdString());
    }
    const QString value = PQntuples(r) > 0 ? QString::fromUtf8(PQgetvalue(r, 0, 0)) : QString();
    PQclear(r);
    return value;
}

QSqlDatabase connect(const QString& conninfo, const QString& connectionName) {
    // Running this before addDatabase refuses malformed text before a connection is registered,
    // and the open failure message carries only the masked form.
    const QString shown = shownConnInfo(conninfo); // refuses text that is no connection string first
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connectionName);
    db::applyConnInfo(db, conninfo);
    if (!db.open())
        throw std::runtime_error(
            ("hostdb: cannot connect to PostgreSQL (" + shown + "): " + db.lastError().text()).toStdString());
    return db;
}

// The session as the host prepares it.
void prepareSession(PGconn* conn, const QString& user) {
    // The oracle schema comes ahead of pg_catalog, so orafce's Oracle-style functions win over
    // built-ins of the same name.
    run(conn, QStringLiteral("SET search_path = oracle, pg_catalog, public"));
    run(conn, QStringLiteral("SET datestyle = 'ISO, DMY'"));
    run(conn, QStringLiteral("SET client_min_messages = warning"));
    // The user is trimmed, upper-cased and has its quotes doubled before going into the literal,
    // e.g. " ab'c " is stored as AB'C. Passing false keeps the setting for the whole session
    // rather than the current transaction.
    run(conn, QStringLiteral("SELECT set_config('torva.session_user', '%1', false)")
                  .arg(user.trimmed().toUpper().replace(u'\'', QStringLiteral("''"))));
}

// COPY text format: backslash, tab, newline and carriage return escaped; NULL as \N.
void appendCopyText(QByteArray& line, const char* text, int length) {
    // Only the four bytes COPY's text format treats specially are escaped; a tab inside a value
    // becomes backslash-t, so it cannot split the row into an extra column. Other bytes, UTF-8
    // included, pass through unchanged.
    for (int i = 0; i < length; ++i) {
        const char c = text[i];
        switch (c) {
        case '\\':
            line += "\\\\";
            break;
        case '\t':
            line += "\\t";
            break;
        case '\n':
            line += "\\n";
            break;
        case '\r':
            line += "\\r";
            break;
        default:
            line += c;
        }
    }
}

void copyTable(sqlite3* source, PGconn* target, const QString& table) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(source, ("SELECT * FROM " + table).toUtf8().constData(), -1, &stmt, nullptr) !=
        SQLITE_OK)
        throw std::runtime_error(std::string("hostdb: ") + sqlite3_errmsg(source));
    QStringList columns;
    // Column names come from the SQLite result, lower-cased, and are listed in the COPY, so
    // PostgreSQL matches them by name rather than by position.
    for (int i = 0; i < sqlite3_column_count(stmt); ++i)
        columns << QString::fromUtf8(sqlite3_column_name(stmt, i)).toLower();
    {
        const QString copy =
            QStringLiteral("COPY %1 (%2) FROM STDIN").arg(postgresName(table), columns.join(u','));
        PGresult* started = PQexec(target, copy.toUtf8().constData());
        // The server answers PGRES_COPY_IN only when it is ready for data; an unknown table or
        // column gives another status. The statement is finalized before throwing, since nothing
        // later would free it.
        const bool ready = PQresultStatus(started) == PGRES_COPY_IN;
        const QString error = QString::fromUtf8(PQresultErrorMessage(started)).trimmed();
        PQclear(started);
        if (!ready) {
            sqlite3_finalize(stmt);
            throw std::runtime_error(("hostdb: " + error + " [" + copy + "]").toStdString());
        }
    }
    QByteArray buffer;
    const auto flush = [&] {
        // PQputCopyData returns 1 when the data was queued; the buffer is emptied only after a
        // successful send.
        if (PQputCopyData(target, buffer.constData(), int(buffer.size())) != 1)
            throw std::runtime_error(std::string("hostdb: ") + PQerrorMessage(target));
        buffer.clear();
    };
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        for (int i = 0; i < int(columns.size()); ++i) {
            if (i > 0)
                buffer += '\t';
            // SQLite types belong to values, so each cell is checked separately. A blob becomes
            // bytea hex text: bytes 01 AB go out as \\x01ab, which COPY unescapes to \x01ab.
            // Integers and reals are written in SQLite's text form.
            switch (sqlite3_column_type(stmt, i)) {
            case SQLITE_NULL:
                buffer += "\\N";
                break;
            case SQLITE_BLOB: {
                const QByteArray bytes(static_cast<const char*>(sqlite3_column_blob(stmt, i)),
                                       sqlite3_column_bytes(stmt, i));
                buffer += "\\\\x" + bytes.toHex();
                break;
            }
            default:
                appendCopyText(buffer, reinterpret_cast<const char*>(sqlite3_column_text(stmt, i)),
                               sqlite3_column_bytes(stmt, i));
            }
        }
        buffer += '\n';
        // Rows accumulate until the buffer passes 1 MiB (1 << 20 = 1048576 bytes), which bounds
        // memory on large tables while still sending big chunks.
        if (buffer.size() > (1 << 20))
            flush();
    }
    sqlite3_finalize(stmt);
    flush();
    // Ending the stream does not report the COPY's outcome; that comes with the next PQgetResult.
    // The remaining results are drained so the connection can take another command.
    if (PQputCopyEnd(target, nullptr) != 1)
        throw std::runtime_error(std::string("hostdb: ") + PQerrorMessage(target));
    PGresult* r = PQgetResult(target);
    const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK;
    const QString error = QString::fromUtf8(PQresultErrorMessage(r)).trimmed();
    PQclear(r);
    while ((r = PQgetResult(target)))
        PQclear(r);
    if (!ok)
        throw std::runtime_error(("hostdb: copying " + table + ": " + error).toStdString());
}

QString schemaFingerprint() {
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const QString& statement : postgresSchemaStatements())
        hash.addData(statement.toUtf8());
    // The fixture's rows are part of the template too.
    for (const QString& statement : fixtureStatements())
        hash.addData(statement.toUtf8());
    // The first 12 hex digits (48 bits) of the SHA-1 over every schema and fixture statement name
    // the template, so a change to either yields a new template name and never reuses an outdated
    // one.
    return QString::fromLatin1(hash.result().toHex().left(12));
}

} // namespace

QString shownConnInfo(const QString& conninfo) {
    char* error = nullptr;
    // PQconninfoParse accepts the same key=value and URI forms the connection itself uses, and it
    // returns every known option in libpq's own keyword order; only options given a value are
    // kept.
    PQconninfoOption* options = PQconninfoParse(conninfo.toUtf8().constData(), &error);
    if (!options) {
        // libpq's reason quotes the text, which may hold a password.
        PQfreemem(error);
        throw std::runtime_error("hostdb: not a PostgreSQL connection string");
    }
    QStringList parts;
    // The options array ends with an entry whose keyword is null.
    for (const PQconninfoOption* o = options; o->keyword; ++o) {
        if (!o->val)
            continue;
        // Secret options ("*" in their display flag: password, sslpassword) are shown masked.
        const bool secret = o->dispchar && o->dispchar[0] == '*';
        parts << QString::fromUtf8(o->keyword) + u'=' +
                     (secret ? QStringLiteral("********") : QString::fromUtf8(o->val));
    }
    PQconninfoFree(options);
    return parts.join(u' ');
}

QSqlDatabase openPostgres(const QString& conninfo, const QString& connectionName, const QString& user) {
    QSqlDatabase db = connect(conninfo, connectionName);
    PGconn* conn = pgHandle(db);
    prepareSession(conn, user);
    // to_regclass returns NULL rather than an error for a missing table, so the schema is created
    // only in a database that lacks it. An existing database keeps its objects and rows.
    if (scalar(conn, QStringLiteral("SELECT to_regclass('torva_mat.requisicao') IS NULL")) ==
        QLatin1String("t"))
        createPostgresSchema(db);
    return db;
}

bool postgresIsEmpty(const QSqlDatabase& db) {
    // Counts tables, views and partitioned tables outside the system and orafce schemas.
    // public.dual is ignored because createPostgresSchema makes it, so a database holding only the
    // schema's own dual still counts as empty.
    return scalar(pgHandle(db),
                  QStringLiteral("SELECT count(*) FROM pg_class c JOIN pg_namespace n ON n.oid = "
                                 "c.relnamespace WHERE c.relkind IN ('r', 'v', 'p') AND n.nspname "
                                 "NOT IN ('pg_catalog', 'information_schema', 'oracle', 'plvdate', "
                                 "'plvstr', 'plvchr', 'plvsubst', 'plunit', 'plvlex', 'dbms_alert', "
                                 "'dbms_assert', 'dbms_output', 'dbms_pipe', 'dbms_random', "
                                 "'dbms_utility', 'utl_file', 'dbms_sql') AND NOT (n.nspname = "
                                 "'public' AND c.relname = 'dual') AND n.nspname NOT LIKE 'pg_%'")) ==
           QLatin1String("0");
}

void createPostgresSchema(const QSqlDatabase& db) {
    PGconn* conn = pgHandle(db);
    // orafce may already be there (a template database has it) or be beyond the user's rights.
    PGresult* r = PQexec(conn, "CREATE EXTENSION IF NOT EXISTS orafce");
    PQclear(r);
    if (scalar(conn, QStringLiteral("SELECT count(*) FROM pg_extension WHERE extname = 'orafce'")) !=
        QLatin1String("1"))
        throw std::runtime_error(
            "hostdb: the database has no orafce extension and the user may not create it "
            "(CREATE EXTENSION orafce as a superuser)");
    // All schema statements share one explicit transaction, so a failure leaves no half-built
    // schema; the catch rolls back and rethrows the first error.
    run(conn, QStringLiteral("BEGIN"));
    try {
        run(conn, QStringLiteral("SET LOCAL client_min_messages = warning"));
        // Oracle's one-row table, for statements that keep "FROM DUAL".
        run(conn, QStringLiteral("CREATE TABLE IF NOT EXISTS public.dual (dummy varchar(1))"));
        // The NOT EXISTS guard keeps dual at exactly one row when this runs again.
        run(conn, QStringLiteral(
                      "INSERT INTO public.dual SELECT 'X' WHERE NOT EXISTS (SELECT 1 FROM public.dual)"));
        for (const QString& statement : postgresSchemaStatements())
            run(conn, statement);
        run(conn, QStringLiteral("COMMIT"));
    } catch (...) {
        run(conn, QStringLiteral("ROLLBACK"));
        throw;
    }
}

void copyIntoPostgres(sqlite3* source, const QSqlDatabase& target) {
    PGconn* conn = pgHandle(target);
    QStringList tables;
    // Disabling the triggers is transactional as well, so a rollback anywhere in the copy turns
    // them back on along with removing the copied rows.
    run(conn, QStringLiteral("BEGIN"));
    try {
        // The item triggers would refill unit costs the source already holds.
        run(conn, QStringLiteral("ALTER TABLE torva_mat.item_requisicao DISABLE TRIGGER USER"));
        run(conn, QStringLiteral("ALTER TABLE torva_mat.requisicao DISABLE TRIGGER USER"));
        sqlite3_stmt* stmt = nullptr;
        // Only tables with a double underscore in their name are copied (ESCAPE makes each _
        // literal), in sqlite_master rowid order.
        sqlite3_prepare_v2(
            source,
            "SELECT name FROM sqlite_master WHERE type = 'table' AND name LIKE '%\\_\\_%' ESCAPE '\\' "
            "ORDER BY rowid",
            -1, &stmt, nullptr);
        while (sqlite3_step(stmt) == SQLITE_ROW)
            tables << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
        sqlite3_finalize(stmt);
        for (const QString& table : tables)
            copyTable(source, conn, table);
        // setval marks the value as already used, so with a LAST_NUMBER of 40 the next nextval
        // gives 41. Zero rows are skipped because setval refuses values below a sequence's default
        // minimum of 1.
        sqlite3_prepare_v2(source,
                           "SELECT SEQUENCE_NAME, LAST_NUMBER FROM ORA_SEQUENCES WHERE LAST_NUMBER > 0", -1,
                           &stmt, nullptr);
        while (sqlite3_step(stmt) == SQLITE_ROW)
            run(conn, QStringLiteral("SELECT setval('%1', %2)")
                          .arg(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)))
                                   .toLower(),
                               QString::number(sqlite3_column_int64(stmt, 1))));
        sqlite3_finalize(stmt);
        run(conn, QStringLiteral("ALTER TABLE torva_mat.item_requisicao ENABLE TRIGGER USER"));
        run(conn, QStringLiteral("ALTER TABLE torva_mat.requisicao ENABLE TRIGGER USER"));
        run(conn, QStringLiteral("COMMIT"));
    } catch (...) {
        // The ROLLBACK result is ignored so the original exception propagates rather than one
        // raised by the rollback.
        PQclear(PQexec(conn, "ROLLBACK"));
        throw;
    }
    // Statistics are refreshed after the commit so the planner sees the copied row counts.
    for (const QString& table : tables)
        run(conn, QStringLiteral("ANALYZE %1").arg(postgresName(table)));
}

void createPostgresDemo(const QString& conninfo, int requisitions) {
    const QString name = QStringLiteral("hostdb_pg_demo");
    {
        QSqlDatabase db = connect(conninfo, name);
        if (!postgresIsEmpty(db)) {
            // The handle is closed and released before removeDatabase, which Qt refuses to do
            // cleanly while a QSqlDatabase copy is still alive.
            db.close();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(name);
            throw std::runtime_error(
                "The PostgreSQL database already holds tables: the demo is only created in "
                "an empty database");
        }
        prepareSession(pgHandle(db), QStringLiteral("TORVA"));
        createPostgresSchema(db);
        QTemporaryDir scratch;
        const QString file = scratch.filePath(QStringLiteral("demo.db"));
        // The demo SQLite file lives in a scratch directory that is deleted when scratch leaves
        // scope, after the copy has finished.
        createDemoDatabase(file, requisitions);
        sqlite3* source = nullptr;
        if (sqlite3_open_v2(file.toUtf8().constData(), &source, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
            // sqlite3_open_v2 can allocate a handle even when it fails, so it is closed on that
            // path too.
            sqlite3_close(source);
            throw std::runtime_error("hostdb: cannot read the demo data");
        }
        try {
            copyIntoPostgres(source, db);
        } catch (...) {
            sqlite3_close(source);
            throw;
        }
        sqlite3_close(source);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

QSqlDatabase openPostgresFixture(const QString& conninfo, const QString& connectionName,
                                 const QString& user) {
    // The process id plus a per-process counter make each name unique, e.g. pid 4321 on its third
    // call gives torva_test_4321_3.
    static int serial = 0;
    const QString templateName = QStringLiteral("torva_fixture_%1").arg(schemaFingerprint());
    const QString database =
        QStringLiteral("torva_test_%1_%2").arg(QCoreApplication::applicationPid()).arg(++serial);
    const QString admin = connectionName + QStringLiteral("_admin");
    {
        QSqlDatabase db = connect(conninfo, admin);
        PGconn* conn = pgHandle(db);
        // One process builds the template; the others wait for it.
        run(conn, QStringLiteral("SELECT pg_advisory_lock(7436001)"));
        try {
            if (scalar(conn, QStringLiteral("SELECT count(*) FROM pg_database WHERE datname = '%1'")
                                 .arg(templateName)) == QLatin1String("0")) {
                // The template is built under a _build name and renamed only once it is complete,
                // so an interrupted build never leaves a half-filled database under the template
                // name; the next builder drops the leftover.
                const QString building = templateName + QStringLiteral("_build");
                run(conn, QStringLiteral("DROP DATABASE IF EXISTS %1").arg(building));
                run(conn, QStringLiteral("CREATE DATABASE %1").arg(building));
                {
                    // The connection opens with conninfo's own database, then is closed and
                    // reopened on the new one, so all other options still come from conninfo.
                    QSqlDatabase t = connect(conninfo, admin + QStringLiteral("_template"));
                    t.close();
                    t.setDatabaseName(building);
                    if (!t.open())
                        throw std::runtime_error("hostdb: cannot open the fixture template");
                    prepareSession(pgHandle(t), user);
                    createPostgresSchema(t);
                    // An in-memory SQLite host database receives the fixture and then serves as
                    // the copy's source.
                    QSqlDatabase source =
                        open(QStringLiteral(":memory:"), admin + QStringLiteral("_source"), user);
                    loadFixture(handle(source));
                    copyIntoPostgres(handle(source), t);
                    source.close();
                    t.close();
                }
                QSqlDatabase::removeDatabase(admin + QStringLiteral("_source"));
                QSqlDatabase::removeDatabase(admin + QStringLiteral("_template"));
                run(conn, QStringLiteral("ALTER DATABASE %1 RENAME TO %2").arg(building, templateName));
            }
        } catch (...) {
            PQclear(PQexec(conn, "SELECT pg_advisory_unlock(7436001)"));
            throw;
        }
        // The databases of fixtures no longer open: this process's closed ones and those of processes gone.
        PGresult* stale =
            PQexec(conn, "SELECT d.datname FROM pg_database d WHERE d.datname LIKE 'torva\\_test\\_%' "
                         "AND NOT EXISTS (SELECT 1 FROM pg_stat_activity a WHERE a.datname = d.datname)");
        QStringList drops;
        // Section 2 of "torva_test_4321_3" is 4321. A database is dropped when it belongs to this
        // process or when kill with signal 0 fails for its pid, since signal 0 only probes for the
        // process.
        for (int r = 0; r < PQntuples(stale); ++r) {
            const QString name = QString::fromUtf8(PQgetvalue(stale, r, 0));
            const qint64 pid = name.section(u'_', 2, 2).toLongLong();
            if (pid == QCoreApplication::applicationPid() || (pid > 0 && ::kill(pid_t(pid), 0) != 0))
                drops << name;
        }
        PQclear(stale);
        for (const QString& name : drops)
            PQclear(
                PQexec(conn, QStringLiteral("DROP DATABASE IF EXISTS %1").arg(name).toUtf8().constData()));
        // A template may be copied by one process at a time.
        run(conn, QStringLiteral("DROP DATABASE IF EXISTS %1").arg(database));
        run(conn, QStringLiteral("CREATE DATABASE %1 TEMPLATE %2").arg(database, templateName));
        // The lock is released only after the clone exists, so no other process can touch the
        // template while it is being copied.
        run(conn, QStringLiteral("SELECT pg_advisory_unlock(7436001)"));
        db.close();
    }
    QSqlDatabase::removeDatabase(admin);
    QSqlDatabase db = connect(conninfo, connectionName);
    db.close();
    db.setDatabaseName(database);
    if (!db.open())
        throw std::runtime_error(
            ("hostdb: cannot open " + database + ": " + db.lastError().text()).toStdString());
    // Settings are per session, so the fresh connection to the clone needs its own preparation.
    prepareSession(pgHandle(db), user);
    return db;
}

} // namespace hostdb
