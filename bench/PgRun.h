#pragma once
// The figures on a PostgreSQL server (torva-bench --pg): the header read against libpq, the list
// window on a million headers against the small demo, an item's save against libpq, and many clerks
// at once.

#include "BenchOptions.h"

/// Prints the PostgreSQL figures; the SQLite demo databases at o.dbPath and smallPath (of smallRows
/// headers) are made when missing and copied onto the server.
int runPostgresFigures(const BenchOptions& o, const QString& smallPath, int smallRows);
