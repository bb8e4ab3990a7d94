#include "BenchOutput.h"

#include <cstdio>

namespace bench {

void print(const QString& line) {
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

QString thousands(long long n) {
    QString s = QString::number(n);
    for (qsizetype i = s.size() - 3; i > (n < 0 ? 1 : 0); i -= 3)
        s.insert(i, u',');
    return s;
}

QString ratio(double a, double b) {
    return QString::number(b > 0 ? a / b : 0, 'f', 2);
}

} // namespace bench
