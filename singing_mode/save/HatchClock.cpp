/*
 * Writes the local time as decimal text and turns such text back into UTC ticks, so that elapsed
 * time is a plain difference of two UTC values.
 */
#include "singing_mode/save/HatchClock.h"

#include <charconv>

#include "engine/platform/Clock.h"

namespace singing {

std::string HatchClock::Stamp(const engine::Clock& clock) {
    int64_t offset = clock.UtcOffsetSeconds();
    return std::to_string(clock.Now().ToBinary(offset));
}

std::optional<int64_t> HatchClock::ReadUtcTicks(std::string_view stamp, int64_t utcOffsetSeconds) {
    int64_t binary = 0;
    auto [end, error] = std::from_chars(stamp.data(), stamp.data() + stamp.size(), binary);
    // from_chars stops quietly at the first character that is no digit, so the end test is what
    // rejects "12x"; an empty text already fails with an error.
    if (error != std::errc() || end != stamp.data() + stamp.size()) return std::nullopt;
    std::optional<engine::DateTime> local = engine::DateTime::TryFromBinary(binary, utcOffsetSeconds);
    if (!local) return std::nullopt;
    // A local time read back at this offset: the same instant in UTC.
    if (local->kind == engine::DateTimeKind::Local) return local->ticks - utcOffsetSeconds * engine::DateTime::kTicksPerSecond;
    return local->ticks;
}

std::optional<int64_t> HatchClock::ElapsedWholeSeconds(std::string_view stamp, const engine::Clock& clock) {
    // The current offset serves both the decoding and the subtraction in ReadUtcTicks.
    std::optional<int64_t> then = ReadUtcTicks(stamp, clock.UtcOffsetSeconds());
    if (!then) return std::nullopt;
    int64_t ticks = clock.UtcNow().ticks - *then;
    if (ticks <= 0) return 0;
    return ticks / engine::DateTime::kTicksPerSecond;
}

}  // namespace singing
