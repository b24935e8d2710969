// The calling thread's own CPU time, for benchmarks on a busy machine: a frame waiting for a core
// counts on the wall clock but not here.
#pragma once

#include <time.h>

#include <algorithm>
#include <vector>

namespace bench {

inline double ThreadCpuMicros() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e6 + double(t.tv_nsec) / 1e3;
}

// The middle of `samples` (reordered), 0 for none: the frame a busy machine disturbs least.
inline double Median(std::vector<double>& samples) {
    if (samples.empty()) return 0;
    auto middle = samples.begin() + std::ptrdiff_t(samples.size() / 2);
    std::nth_element(samples.begin(), middle, samples.end());
    return *middle;
}

}  // namespace bench
