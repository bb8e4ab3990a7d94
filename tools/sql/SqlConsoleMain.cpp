/*
 * Parses the options and reads every statement first. It then opens the host database, a file or a
 * PostgreSQL server, under a fixed connection name. A session on the module's alias is given that
 * handle, and SqlConsole runs the statements. An optional trace observer copies each statement
 * sent to the error stream and is removed before the session closes. The connection name is
 * removed at the end, whether or not anything failed.
 */
#include "SqlConsoleMain.h"

#include "SqlConsole.h"
#include "SqlConsoleOptions.h"
#include "hostdb/HostDatabase.h"
#include "hostdb/PostgresDatabase.h"
#include "platform/db/Session.h"
#include "platform/db/StatementTrace.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>

#include <exception>
#include <stdexcept>

namespace {

constexpr QLatin1StringView kConnectionName{"torva-sql"};

QList<SqlScript::Statement> readScripts(const QStringList& scripts, QTextStream& in) {
    // With no script arguments, standard input is read. A "-" among the files reads it at that
    // position, and a later "-" gets only whatever input remains.
    if (scripts.isEmpty())
        return SqlScript::parse(in.readAll());
    QList<SqlScript::Statement> statements;
    for (const QString& script : scripts)
        statements +=
            script == QLatin1String("-") ? SqlScript::parse(in.readAll()) : SqlScript::parseFile(script);
    return statements;
}

// Writes each statement sent, with its parameters (secrets already masked by the trace).
int traceTo(QTextStream& err) {
    // Returns the observer's id for removeObserver. The lambda holds err by reference, so it has
    // to be removed while err still exists.
    return db::StatementTrace::addObserver([&err](const db::TraceEntry& entry) {
        // Only statement entries are written; every other kind of trace entry is skipped.
        if (entry.kind != db::TraceEntry::Kind::Statement)
            return;
        err << "TRACE: " << entry.text << '\n';
        for (const auto& [name, value] : entry.params)
            err << "TRACE:   :" << name << " = "
                << (value.isNull() ? QStringLiteral("null") : value.toString()) << '\n';
        err.flush();
    });
}

bool runOn(const QString& path, const SqlConsoleOptions& options,
           const QList<SqlScript::Statement>& statements, QTextStream& out, QTextStream& err) {
    QSqlDatabase host = options.postgres.isEmpty()
                            ? hostdb::open(path, kConnectionName, options.user)
                            : hostdb::openPostgres(options.postgres, kConnectionName, options.user);
    hostdb::setCompany(host, options.company);
    // The session is given the address of host, which stays in scope until after session.close()
    // below.
    db::Session session(db::kDataBaseAlias);
    session.adoptHandle(&host);
    // -1 marks that no observer was added.
    const int observer = options.trace ? traceTo(err) : -1;
    const bool succeeded = SqlConsole(out, err).runAll(statements);
    if (observer >= 0)
        db::StatementTrace::removeObserver(observer);
    // The session is closed before the handle it was given.
    session.close();
    host.close();
    return succeeded;
}

} // namespace

int sqlConsoleMain(const QStringList& arguments, QTextStream& in, QTextStream& out, QTextStream& err) {
    QString error;
    const std::optional<SqlConsoleOptions> options = SqlConsoleOptions::parse(arguments, &error);
    if (!options) {
        err << "torva-sql: " << error << "\n\n" << SqlConsoleOptions::usage();
        err.flush();
        return 1;
    }
    if (options->help) {
        out << SqlConsoleOptions::usage();
        out.flush();
        return 0;
    }
    bool succeeded = false;
    try {
        // The whole input is read first, so that a malformed script runs nothing.
        const QList<SqlScript::Statement> statements = readScripts(options->scripts, in);
        const QFileInfo file(options->databasePath);
        // Only a file database is checked: the file may be missing, but its folder must exist.
        if (options->postgres.isEmpty() && !file.absoluteDir().exists())
            throw std::runtime_error("no folder " + file.absolutePath().toStdString() + " for the database");
        // With PostgreSQL the path argument is empty and unused.
        succeeded = runOn(options->postgres.isEmpty() ? file.absoluteFilePath() : QString(), *options,
                          statements, out, err);
    } catch (const std::exception& failure) {
        err << "ERROR: " << QString::fromUtf8(failure.what()) << '\n';
        err.flush();
    }
    // This runs after runOn's QSqlDatabase has gone out of scope, also after an exception, so the
    // connection name is free for a later call in the same process.
    QSqlDatabase::removeDatabase(kConnectionName);
    return succeeded ? 0 : 1;
}
