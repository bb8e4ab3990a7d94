#pragma once
// The item window's material lookup as the clerk meets it: from the lookup button (what F3 in the
// material edit clicks) to the lookup's first screen of rows painted, and from a word search typed in it
// ("PARAFUSO", Enter) to its first screen; each against the lookup's statement reading its first 100 rows
// straight on the SQLite C API.

#include "Timing.h"

#include <QSqlDatabase>

struct LookupFigures {
    Timing::Sample firstScreen;    // median, lookup button to the first screen painted
    Timing::Sample firstScreenRaw; // median, the lookup's statement, first 100 rows on sqlite3
    Timing::Sample wordSearch;     // median, Enter in the search box to the first screen painted
    Timing::Sample wordSearchRaw;  // median, the word search's statement, first 100 rows on sqlite3
    int rows = 0;                  // rows on the first screen
    int rounds = 0;
};

/// The connection must be shared with the session "Data_Base" and the library loaded (the lookup dialogs
/// exist). Rounds are cut to what fits in budgetSeconds after the first (at least one).
LookupFigures measureMaterialLookup(const QSqlDatabase& db, int rounds, double budgetSeconds);
