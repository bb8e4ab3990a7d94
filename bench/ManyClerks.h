#pragma once
// Clerks at work on one database (the file or a PostgreSQL server) while each keeps the requisition list
// open and half read, the way a warehouse leaves it all day: each clerk a process of its own with its own
// connection, saving one bearing at a time through the item save into a requisition of its own, all from
// the same warehouse's last units; and one clerk's save with a list of a million headers open against
// none. The database a clerk opens reaches it on its standard input, never on its command line.

#include <QString>

struct ManyClerkFigures {
    int clerks = 0;
    int stored = 0;            // items saved
    int refused = 0;           // items refused with the stock message
    int failed = 0;            // saves that failed with an error (a lock, a busy file, a stale read)
    double maxSaveSeconds = 0; // the longest one save took, waits included
    double seconds = 0;        // from the go to the last clerk done
    int belowZero = 0;         // stock rows below zero afterwards
    bool balanced = true;      // the stock's fall equals the items stored
};

struct ListOpenSaveFigures {
    double withoutList = 0; // seconds of wall time per save, median
    double withList = 0;    // the same with the list of every header open, its first rows read
    int headers = 0;
};

/// The clerk: reads its database from standard input ("file:PATH" or a libpq connection string), opens
/// the list of every header when `withList`, and once the go file exists saves `saves` items, one into
/// each requisition from 2024/numero on, reading on in its list after each; prints its counts.
int runManyClerkProbe(int numero, int saves, const QString& goFile, bool withList);

/// A fresh fixture database (a file, or on the server of pgConninfo when it is not empty) with `headers`
/// more headers and stock for all but clerks/2 of the saves; `clerks` clerks save `saves` items each at
/// once, each with the list open when `withList`. Throws when a clerk process fails.
ManyClerkFigures measureManyClerks(const QString& pgConninfo, int clerks, int saves, int headers,
                                   bool withList);

/// One clerk's item save on a database of `headers` headers, with no list open and with the list of every
/// header open (its first screen read, the cursor left open).
ListOpenSaveFigures measureSaveWithListOpen(const QString& pgConninfo, int saves, int headers);

/// Measures and prints the clerks' figures on the file (pgConninfo empty) or the server: one clerk and
/// eight at once without lists (saves per second), eight each with the list of a million headers open
/// (failed saves, the longest save), and the save with that list open against none; `prefix` starts
/// every figure's name ("pg-" on the server).
void runManyClerkFigures(const QString& pgConninfo, bool quick, const QString& prefix);
