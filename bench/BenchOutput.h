#pragma once
// What the benchmark prints: lines on standard output, flushed at once (a run is watched as it goes).

#include "ListWindowOpen.h"
#include "Timing.h"

#include <QString>

namespace bench {

void print(const QString& line);

/// n with thousands separated by commas.
QString thousands(long long n);

/// a / b with two decimals (0 when b is not positive).
QString ratio(double a, double b);

/// A sample's CPU and wall milliseconds.
QString millis(const Timing::Sample& t);

/// One reader's line: its times and their CPU ratios to the raw readers given (rawName's, QSqlQuery's).
void printReader(const QString& label, const Timing::Sample& t, const Timing::Sample* raw = nullptr,
                 const Timing::Sample* rawQt = nullptr, const QString& rawName = QStringLiteral("sqlite3"));

/// One database's list window figures.
void printListWindow(const QString& label, const ListWindowFigures& f);

} // namespace bench
