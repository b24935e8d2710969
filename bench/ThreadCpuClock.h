// The calling thread's own CPU time, for benchmarks on a busy machine: a frame waiting for a core
// counts on the wall clock but not here.
#pragma once

#include <time.h>

namespace bench {

inline double ThreadCpuMicros() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e6 + double(t.tv_nsec) / 1e3;
}

}  // namespace bench
