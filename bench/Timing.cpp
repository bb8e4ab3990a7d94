#include "Timing.h"

#include <algorithm>
#include <ctime>

volatile long long benchSink = 0;

namespace {

double cpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

double medianOf(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

} // namespace

Timing::Stopwatch::Stopwatch() : wall_(std::chrono::steady_clock::now()), cpu_(cpuSeconds()) {}

Timing::Sample Timing::Stopwatch::elapsed() const {
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - wall_;
    return {wall.count(), cpuSeconds() - cpu_};
}

Timing::Sample Timing::once(const std::function<void()>& work) {
    const Stopwatch watch;
    work();
    return watch.elapsed();
}

Timing::Sample Timing::median(const std::vector<Sample>& samples) {
    std::vector<double> wall, cpu;
    for (const Sample& s : samples) {
        wall.push_back(s.wall);
        cpu.push_back(s.cpu);
    }
    return {medianOf(wall), medianOf(cpu)};
}
