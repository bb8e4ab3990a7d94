#include "Timing.h"

#include <algorithm>

volatile long long benchSink = 0;

double Timing::once(const std::function<void()>& work) {
    QElapsedTimer t;
    t.start();
    work();
    return double(t.nsecsElapsed()) / 1e9;
}

std::vector<double> Timing::repeat(int times, const std::function<void()>& work) {
    std::vector<double> seconds;
    for (int i = 0; i < times; ++i)
        seconds.push_back(once(work));
    return seconds;
}

double Timing::median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}
