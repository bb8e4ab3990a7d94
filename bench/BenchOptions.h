#pragma once
// Command line of torva-bench.

#include <QString>
#include <QStringList>

struct BenchOptions {
    QString dbPath;       // demo database; created when missing or of another size
    int rows = 1000000;   // requisition headers in the demo database
    bool quick = false;   // small database, fewer repetitions
    bool plan = false;    // also print the translated header read and its query plan
    int repetitions = 15; // timed runs of the first-100 read per reader
    int scanRepetitions = 3;
    bool listWindowOnly = false; // only the list window's opening
    bool mastersOnly = false;    // only the material lookup and the stock inquiry
    bool listingOnly = false;    // only the listing to PDF
    QString listWindowProbe;     // internal: measure the list window on this database and print
    QString listingProbe;        // internal: measure the listing on this database and print
    int listingRows = 1000;      // internal: rows of the listing the probe prints
    int windowRounds = 7;        // openings of the list window per database
    QString pg;                  // libpq connection string: run the PostgreSQL figures on that server
    bool clerkProbe = false;     // internal: save items as one clerk on the database named on standard input
    int clerkNumber = 0;         // internal: the clerk's requisition number
    int clerkSaves = 0;          // internal: items the clerk saves
    QString clerkGo;             // internal: the file whose creation starts the clerks

    /// Reads the arguments (without the program name); throws std::runtime_error with the usage text.
    static BenchOptions parse(const QStringList& args);
    static QString usage();
};
