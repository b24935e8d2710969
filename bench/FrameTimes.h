// FrameTimes: the frames of one stretch of a benchmark, timed two ways: their mean on the wall
// clock, and each one's CPU time in this thread, whose median a busy machine disturbs least.
#pragma once

#include <chrono>
#include <cstddef>
#include <vector>

#include "bench/ThreadCpuClock.h"

namespace bench {

// A frame that lost its core's cache to another program is an outlier in the median, not a shift
// of the whole figure.
class FrameTimes {
public:
    explicit FrameTimes(size_t expected) { cpu_.reserve(expected); }
    template <class Step>
    void Run(Step&& step) {
        const double before = ThreadCpuMicros();
        step();
        cpu_.push_back(ThreadCpuMicros() - before);
    }
    void Start() { wallStart_ = std::chrono::steady_clock::now(); }
    void Stop() { wall_ = std::chrono::steady_clock::now() - wallStart_; }
    double wallMeanMicros() const {
        return cpu_.empty() ? 0 : std::chrono::duration<double, std::micro>(wall_).count() / double(cpu_.size());
    }
    double cpuMedianMicros() { return Median(cpu_); }

private:
    std::vector<double> cpu_;
    std::chrono::steady_clock::time_point wallStart_;
    std::chrono::steady_clock::duration wall_{};
};

}  // namespace bench
