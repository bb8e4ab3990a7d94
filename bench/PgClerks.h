#pragma once
// Many clerks at once on a PostgreSQL server: each a process of its own (this executable run as a
// clerk) with its own connection, saving one bearing at a time through Grava, each into a requisition
// of its own (a requisition holds a material once), all from the same warehouse's last units. Gives the saves
// per second of them all and the stock rows left below zero.

#include <QString>

struct ClerkFigures {
    int clerks = 0;
    int stored = 0;       // items saved
    int refused = 0;      // items refused with the stock message
    double seconds = 0;   // from the go to the last clerk done
    int belowZero = 0;    // stock rows below zero afterwards
    bool balanced = true; // the stock's fall equals the items stored
};

/// The clerk: once the go file exists, saves `saves` items, one into each requisition from 2024/numero
/// on, in the database of the connection string on the first line of standard input, and prints its counts.
int runClerkProbe(int numero, int saves, const QString& goFile);

/// A fresh fixture database on the server of conninfo with stock for all but clerks/2 of the saves,
/// `clerks` clerks saving `saves` items each at once; throws on any clerk's failure.
ClerkFigures measureClerks(const QString& conninfo, int clerks, int saves);
