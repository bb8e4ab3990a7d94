// torva-host: the stand-in for the host ERP. Opens a host database, writes the session's connection
// parameters, loads the module and calls DBSync, executa_requisicao_manual and LibExit.

#include "HostOptions.h"
#include "ModuleLibrary.h"
#include "RequisitionPrint.h"
#include "SessionParameters.h"
#include "WindowScreenshot.h"
#include "hostdb/DemoData.h"
#include "hostdb/HostDatabase.h"
#include "hostdb/PostgresDatabase.h"
#include "platform/i18n/LanguageDispatcher.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>

#include <cstdio>

namespace {
// Every message goes to standard error with the program's prefix, so standard output carries only
// the --help text.
void say(const QString& text) {
    std::fprintf(stderr, "torva-host: %s\n", qPrintable(text));
}

// Only these two variables are checked. Without either, a picture, printout or demo run has main
// switch Qt to the offscreen platform.
bool hasDisplay() {
    return qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
}

// Demo creation and a PDF printout return 0 as soon as they are done. Otherwise the module runs
// against the opened database, and 1 is returned only when a picture was asked for and none was
// saved.
int run(const HostOptions& options) {
    // When a demo path and a PostgreSQL connection are both given, the demo goes to the server and
    // the path is not used.
    if (!options.createDemoPath.isEmpty() && !options.postgres.isEmpty()) {
        hostdb::createPostgresDemo(options.postgres, options.requisitions);
        say(QStringLiteral("demo data created on the PostgreSQL server"));
        return 0;
    }
    if (!options.createDemoPath.isEmpty()) {
        // The folder is created first, so a demo path in a directory that does not exist yet still
        // works.
        QDir().mkpath(QFileInfo(options.createDemoPath).absolutePath());
        hostdb::createDemoDatabase(options.createDemoPath, options.requisitions);
        say(QStringLiteral("demo database created: %1").arg(options.createDemoPath));
        return 0;
    }

    QString path = options.databasePath;
    // With neither a database path nor a server, the default path is used, and on the first run a
    // demo database is created there.
    if (path.isEmpty() && options.postgres.isEmpty()) {
        path = HostOptions::defaultDatabasePath();
        if (!QFileInfo::exists(path)) {
            QDir().mkpath(QFileInfo(path).absolutePath());
            say(QStringLiteral("creating the demo database %1").arg(path));
            hostdb::createDemoDatabase(path, options.requisitions);
        }
    }

    int result = 0;
    {
        QSqlDatabase db =
            options.postgres.isEmpty()
                ? hostdb::open(path, QStringLiteral("torva-host"), options.user)
                : hostdb::openPostgres(options.postgres, QStringLiteral("torva-host"), options.user);
        hostdb::setCompany(db, options.company);
        if (!options.pdfPath.isEmpty()) {
            // Printed without the module: the printout's texts take the language given here.
            i18n::LanguageDispatcher language;
            language.setActiveLanguage(options.language);
            if (options.printList)
                printRequisitionListToPdf(db, options.pdfPath);
            else
                printRequisitionToPdf(db, options.company, options.printYear, options.printNumber,
                                      options.pdfPath);
            say(QStringLiteral("printed to %1").arg(options.pdfPath));
            // The handle is closed and reset here because this return skips the removeDatabase at
            // the end of the function.
            db.close();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(QStringLiteral("torva-host"));
            return 0;
        }
        // SERVER NAME holds the file path or the connection string, whichever was opened; the user
        // name is upper-cased.
        writeSessionParameters(
            db, {{QStringLiteral("SERVER NAME"), options.postgres.isEmpty() ? path : options.postgres},
                 {QStringLiteral("USER NAME"), options.user.toUpper()},
                 {QStringLiteral("LANGUAGE"), QString::number(options.language)},
                 {QStringLiteral("DEFAULT COMPANY"), QString::number(options.company)}});

        ModuleLibrary module;
        module.DBSync(&db);

        bool saved = false;
        // It is scheduled before the module's window opens, so its timer runs in whichever event
        // loop is active then, the modal one or the application's.
        if (!options.screenshotPath.isEmpty())
            scheduleScreenshot(QStringLiteral("F_Requisicao_Material_Novo"), options.screenshotPath, &saved);

        const bool modal = !options.modeless;
        module.executa_requisicao_manual(modal);
        // A modeless window needs the application's loop, which returns when the last window
        // closes because setQuitOnLastWindowClosed is on.
        if (!modal)
            QApplication::exec();

        module.LibExit();
        // saved stays false when no visible window with that object name appeared, and the exit
        // status is then 1.
        if (!options.screenshotPath.isEmpty()) {
            if (saved)
                say(QStringLiteral("window rendered to %1").arg(options.screenshotPath));
            else {
                say(QStringLiteral("the window was not shown; no picture taken"));
                result = 1;
            }
        }
    }
    // db has left scope here, so the connection can be removed.
    QSqlDatabase::removeDatabase(QStringLiteral("torva-host"));
    return result;
}
} // namespace

// Options are parsed before QApplication exists, because the platform variable must be set before
// the application is constructed.
int main(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QString error;
    const auto options = HostOptions::parse(arguments, &error);
    // A bad command line prints the error and the usage to standard error and exits with 2.
    if (!options) {
        say(error);
        std::fprintf(stderr, "%s", qPrintable(HostOptions::usage()));
        return 2;
    }
    if (options->help) {
        std::printf("%s", qPrintable(HostOptions::usage()));
        return 0;
    }
    // A picture, a printout or a demo database needs no display.
    const bool needsNoDisplay = !options->screenshotPath.isEmpty() || !options->createDemoPath.isEmpty() ||
                                !options->pdfPath.isEmpty();
    // An explicit QT_QPA_PLATFORM is kept as it is; offscreen is chosen only when no display is
    // set.
    if (needsNoDisplay && !hasDisplay() && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("torva-host"));
    QApplication::setApplicationDisplayName(QStringLiteral("TORVA"));
    QApplication::setQuitOnLastWindowClosed(true);
    // An exception from the database or the module ends the run with status 1 and its message.
    try {
        return run(*options);
    } catch (const std::exception& e) {
        say(QString::fromUtf8(e.what()));
        return 1;
    }
}
