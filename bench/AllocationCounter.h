// Counting replacements of the global allocation functions, for the benchmarks that show how many
// allocations a step makes. Include it from the one source file of a benchmark program.
#pragma once

#include <atomic>
#include <cstdlib>
#include <new>

// GCC sees our delete inlined next to the library's new and warns of a mismatch that is not there
// (both sides are ours).
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace bench {
// Allocations since the program started.
inline std::atomic<long> g_allocations{0};
}  // namespace bench

void* operator new(std::size_t n) {
    bench::g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
