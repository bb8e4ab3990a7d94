/*
 * Formats the benchmark's figures as aligned text lines and writes each one to standard output,
 * flushed straight away.
 */
#include "BenchOutput.h"

#include <cstdio>

namespace bench {

void print(const QString& line) {
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

QString thousands(long long n) {
    QString s = QString::number(n);
    // Inserts a comma every three digits from the right, stopping short of the first digit and of
    // a minus sign: 1234567 gives 1,234,567 and -1234 gives -1,234.
    for (qsizetype i = s.size() - 3; i > (n < 0 ? 1 : 0); i -= 3)
        s.insert(i, u',');
    return s;
}

QString ratio(double a, double b) {
    return QString::number(b > 0 ? a / b : 0, 'f', 2);
}

QString millis(const Timing::Sample& t) {
    return QStringLiteral("%1 ms cpu %2 ms wall").arg(t.cpu * 1e3, 10, 'f', 2).arg(t.wall * 1e3, 10, 'f', 2);
}

void printReader(const QString& label, const Timing::Sample& t, const Timing::Sample* raw,
                 const Timing::Sample* rawQt, const QString& rawName) {
    // A negative field width left-aligns the label in 34 characters, so the times line up in a
    // column.
    QString line = QStringLiteral("    %1 %2").arg(label, -34).arg(millis(t));
    if (raw)
        line += QStringLiteral("   /%1 %2").arg(rawName, ratio(t.cpu, raw->cpu));
    if (rawQt)
        line += QStringLiteral("   /QSqlQuery %1").arg(ratio(t.cpu, rawQt->cpu));
    print(line);
}

void printListWindow(const QString& label, const ListWindowFigures& f) {
    print(QStringLiteral("    %1 first %2 ms, then %3 (median of %4); memory +%5 MB; %6 rows on screen")
              .arg(label, -18)
              .arg(f.first.wall * 1e3, 0, 'f', 1)
              .arg(millis(f.median))
              .arg(f.rounds - 1)
              .arg(f.memoryKb / 1024.0, 0, 'f', 1)
              .arg(f.rows));
}

} // namespace bench
