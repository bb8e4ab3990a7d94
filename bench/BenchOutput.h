#pragma once
// What the benchmark prints: lines on standard output, flushed at once (a run is watched as it goes).

#include <QString>

namespace bench {

void print(const QString& line);

/// n with thousands separated by commas.
QString thousands(long long n);

/// a / b with two decimals (0 when b is not positive).
QString ratio(double a, double b);

} // namespace bench
