#pragma once
// Command line of torva-sql.

#include <QString>
#include <QStringList>

#include <optional>

struct SqlConsoleOptions {
    QString databasePath;
    QString postgres; // a PostgreSQL server's libpq connection string instead of a file
    QString user = QStringLiteral("JSILVA");
    int company = 1;
    QStringList scripts; // script files, read in order; none (or "-") is standard input
    bool trace = false;
    bool help = false;

    /// Reads the command line (arguments[0] is the program); an error message when it cannot be read.
    static std::optional<SqlConsoleOptions> parse(const QStringList& arguments, QString* error);
    static QString usage();
};
