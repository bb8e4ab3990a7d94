#pragma once
// Saving one requisition item as the item window's Grava does (post through the item save checks,
// apply the insert, commit), timed against the same statements sent straight to the database (the
// SQLite C API, or libpq on PostgreSQL) inside the same kind of transaction. The item is deleted
// again after every run.

#include "Timing.h"

#include <QSqlDatabase>

class ItemSave {
public:
    struct Figures {
        Timing::Sample path; // median of the whole path
        Timing::Sample raw;  // median of the statements sent straight
        int statements = 0;  // statements one save sends
        int rounds = 0;
    };
    /// The connection (SQLite or PostgreSQL) must be shared with the session "Data_Base". Rounds are
    /// cut to what fits in budgetSeconds after the first (at least one).
    static Figures measure(const QSqlDatabase& db, int rounds, double budgetSeconds);
};
