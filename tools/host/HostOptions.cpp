#include "HostOptions.h"

#include <QDir>
#include <QStandardPaths>

namespace {
bool takeValue(const QStringList& args, int& i, QString* value, QString* error) {
    if (i + 1 >= args.size()) {
        *error = args.at(i) + QStringLiteral(" needs a value");
        return false;
    }
    *value = args.at(++i);
    return true;
}

bool takeNumber(const QStringList& args, int& i, int* number, QString* error) {
    QString text;
    if (!takeValue(args, i, &text, error))
        return false;
    bool ok = false;
    *number = text.toInt(&ok);
    if (!ok)
        *error = args.at(i - 1) + QStringLiteral(" needs a number, not ") + text;
    return ok;
}

/// A requisition key written YEAR/NUMBER.
bool takeRequisition(const QStringList& args, int& i, int* year, int* number, QString* error) {
    QString text;
    if (!takeValue(args, i, &text, error))
        return false;
    const QStringList parts = text.split(u'/');
    bool yearOk = false;
    bool numberOk = false;
    if (parts.size() == 2) {
        *year = parts[0].toInt(&yearOk);
        *number = parts[1].toInt(&numberOk);
    }
    if (!yearOk || !numberOk)
        *error = args.at(i - 1) + QStringLiteral(" needs YEAR/NUMBER, not ") + text;
    return yearOk && numberOk;
}
} // namespace

QString HostOptions::defaultDatabasePath() {
    const QString base = qEnvironmentVariable("XDG_DATA_HOME").isEmpty()
                             ? QDir::homePath() + QStringLiteral("/.local/share")
                             : qEnvironmentVariable("XDG_DATA_HOME");
    return base + QStringLiteral("/torva/demo.sqlite");
}

QString HostOptions::usage() {
    return QStringLiteral(
               "Usage: torva-host [options]\n"
               "Stand-in host: opens a host database, loads the module \"Saida de Materiais\" and opens "
               "it.\n\n"
               "  --db PATH            host database (default: %1, created with demo data when missing)\n"
               "  --pg CONNINFO        a PostgreSQL server instead of a file (a libpq connection string,\n"
               "                       \"host=/path/to/socket-dir port=5432 dbname=torva user=torva\");\n"
               "                       with --create-demo (no PATH) fills its empty database with the demo\n"
               "  --user NAME          database user of the session (default JSILVA)\n"
               "  --language 1|2|3     1 Portuguese, 2 Spanish, 3 English (default 1)\n"
               "  --company N          the session's current company (default 1)\n"
               "  --modeless           open the window modeless instead of modal\n"
               "  --screenshot FILE    render the window to a PNG once shown, close it and exit\n"
               "  --create-demo PATH   build a demo database at PATH and exit\n"
               "  --requisitions N     requisition headers of the demo database (default 300)\n"
               "  --print-requisition YEAR/NUMBER --pdf FILE\n"
               "                       print the requisition of the current company to a PDF file and exit\n"
               "  --print-list --pdf FILE\n"
               "                       print the listing of the requisition list to a PDF file and exit\n"
               "  --help               this text\n")
        .arg(defaultDatabasePath());
}

std::optional<HostOptions> HostOptions::parse(const QStringList& args, QString* error) {
    HostOptions o;
    for (int i = 1; i < args.size(); ++i) {
        const QString& a = args.at(i);
        bool ok = true;
        if (a == QLatin1String("--db"))
            ok = takeValue(args, i, &o.databasePath, error);
        else if (a == QLatin1String("--pg"))
            ok = takeValue(args, i, &o.postgres, error);
        else if (a == QLatin1String("--user"))
            ok = takeValue(args, i, &o.user, error);
        else if (a == QLatin1String("--language"))
            ok = takeNumber(args, i, &o.language, error);
        else if (a == QLatin1String("--company"))
            ok = takeNumber(args, i, &o.company, error);
        else if (a == QLatin1String("--modeless"))
            o.modeless = true;
        else if (a == QLatin1String("--screenshot"))
            ok = takeValue(args, i, &o.screenshotPath, error);
        else if (a == QLatin1String("--create-demo") && !o.postgres.isEmpty())
            o.createDemoPath = QStringLiteral("-"); // the server's database
        else if (a == QLatin1String("--create-demo"))
            ok = takeValue(args, i, &o.createDemoPath, error);
        else if (a == QLatin1String("--requisitions"))
            ok = takeNumber(args, i, &o.requisitions, error);
        else if (a == QLatin1String("--print-requisition"))
            ok = takeRequisition(args, i, &o.printYear, &o.printNumber, error);
        else if (a == QLatin1String("--print-list"))
            o.printList = true;
        else if (a == QLatin1String("--pdf"))
            ok = takeValue(args, i, &o.pdfPath, error);
        else if (a == QLatin1String("--help") || a == QLatin1String("-h"))
            o.help = true;
        else {
            *error = QStringLiteral("unknown option ") + a;
            ok = false;
        }
        if (!ok)
            return std::nullopt;
    }
    if ((o.printNumber != 0) + int(o.printList) != int(!o.pdfPath.isEmpty())) {
        *error = QStringLiteral("--pdf goes with one of --print-requisition and --print-list");
        return std::nullopt;
    }
    return o;
}
