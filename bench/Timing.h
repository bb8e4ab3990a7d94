#pragma once
// Wall-clock timing of repeated runs.

#include <QElapsedTimer>

#include <functional>
#include <vector>

class Timing {
public:
    /// Runs the work `times` times and returns each run's seconds.
    static std::vector<double> repeat(int times, const std::function<void()>& work);
    /// Seconds of one run.
    static double once(const std::function<void()>& work);
    static double median(std::vector<double> values);
};

/// Keeps values read in a timed loop from being optimised away.
extern volatile long long benchSink;
