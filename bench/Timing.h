#pragma once
// Timing of runs: wall-clock seconds and the process's CPU seconds. On a machine shared with other
// work the CPU time is what the wall time would be on an idle one (the readers are single-threaded
// and the database sits in the page cache), so the ratios use it. On a PostgreSQL server the backend
// serving the connection does part of the work: its CPU time is added (alsoCount).

#include <chrono>
#include <functional>
#include <vector>

class Timing {
public:
    struct Sample {
        double wall = 0; // seconds
        double cpu = 0;  // seconds
    };

    static Sample once(const std::function<void()>& work);

    /// Counts the CPU time of another process too (a PostgreSQL server backend serving this one), in
    /// every sample taken from now on; 0 counts this process only.
    static void alsoCount(int pid);
    /// CPU seconds of this process plus the one named by alsoCount.
    static double cpuSeconds();

    /// Measures from its creation to any later point of a run.
    class Stopwatch {
    public:
        Stopwatch();
        Sample elapsed() const;

    private:
        std::chrono::steady_clock::time_point wall_;
        double cpu_;
    };

    /// Per-field medians of the samples.
    static Sample median(const std::vector<Sample>& samples);
};

/// Keeps values read in a timed loop from being optimised away.
extern volatile long long benchSink;
