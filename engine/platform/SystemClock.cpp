/*
 * Turns the system's wall clock into ticks and asks the C library for the local zone's current
 * offset, with nothing cached between calls.
 */
#include "engine/platform/SystemClock.h"

#include <chrono>
#include <ctime>

namespace engine {

DateTime SystemClock::UtcNow() const {
    using namespace std::chrono;
    // system_clock counts from 1970-01-01 UTC; ticks are 100 ns.
    const int64_t sinceEpoch = duration_cast<duration<int64_t, std::ratio<1, 10'000'000>>>(
                                   system_clock::now().time_since_epoch())
                                   .count();
    return {DateTime::kUnixEpochTicks + sinceEpoch, DateTimeKind::Utc};
}

int64_t SystemClock::UtcOffsetSeconds() const {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    // localtime_r fills the caller's own tm; if it fails the offset is 0, the same as UTC. A zone
    // two hours east gives 7200.
    if (!localtime_r(&now, &local)) return 0;
    return int64_t(local.tm_gmtoff);
}

}  // namespace engine
