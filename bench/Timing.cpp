/*
 * Measures wall time with steady_clock and CPU time with CLOCK_PROCESS_CPUTIME_ID. It can also add
 * another process's run time, read from /proc/<pid>/schedstat. A Stopwatch takes both readings at
 * creation and subtracts them in elapsed. once wraps a single call, and median reduces samples
 * field by field.
 */
#include "Timing.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

volatile long long benchSink = 0;

namespace {

int otherProcess = 0;

// CPU seconds a process has run, from the scheduler's nanosecond count.
double processCpuSeconds(int pid) {
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%d/schedstat", pid);
    std::FILE* file = std::fopen(path, "r");
    // When the file is missing or unreadable this returns 0, so the other process then adds
    // nothing.
    if (!file)
        return 0;
    unsigned long long nanos = 0;
    const int read = std::fscanf(file, "%llu", &nanos);
    std::fclose(file);
    return read == 1 ? double(nanos) / 1e9 : 0;
}

double medianOf(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t mid = values.size() / 2;
    // With an even count the two middle values are averaged: {1,3,5,7} gives 4.
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

} // namespace

void Timing::alsoCount(int pid) {
    otherProcess = pid;
}

double Timing::cpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    const double own = double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
    // A pid of 0 or less, the starting state, counts this process only.
    return otherProcess > 0 ? own + processCpuSeconds(otherProcess) : own;
}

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
