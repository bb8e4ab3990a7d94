#pragma once
#include <QString>
#include <QStringList>

#include <optional>

/// What the host launcher was asked to do.
struct HostOptions {
    QString databasePath; // empty: the demo database in the user's data folder
    QString postgres;     // non-empty: a PostgreSQL server's libpq connection string instead of a file
    QString user = QStringLiteral("JSILVA");
    int language = 1;
    int company = 1;
    bool modeless = false;
    QString screenshotPath; // non-empty: render the window to this PNG and exit
    QString createDemoPath; // non-empty: build a demo database and exit
    int requisitions = 300;
    int printYear = 0; // with printNumber: print that requisition to pdfPath and exit
    int printNumber = 0;
    bool printList = false; // print the requisition list's listing to pdfPath and exit
    QString pdfPath;
    bool help = false;

    /// Reads the command line; an error message when it cannot be read.
    static std::optional<HostOptions> parse(const QStringList& arguments, QString* error);
    static QString usage();
    /// The demo database the launcher uses when --db is not given.
    static QString defaultDatabasePath();
};
