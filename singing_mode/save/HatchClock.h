// HatchClock: the time stamps of placed eggs, so a hatch countdown also runs while the game is
// closed. A stamp is the decimal text of DateTime::ToBinary of the local now (Local kind, so the
// text is negative); the time between a stamp and now is the difference of the two instants.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Clock;
struct DateTime;
}  // namespace engine

namespace singing {

class HatchClock {
public:
    static std::string Stamp(const engine::Clock& clock);
    // The stamp's instant as UTC ticks, or nullopt for a text that is no stamp.
    static std::optional<int64_t> ReadUtcTicks(std::string_view stamp, int64_t utcOffsetSeconds);
    // Whole seconds (cut towards zero) from `stamp` to now; 0 when the stamp lies in the future
    // (the clock was set back). nullopt for a bad stamp.
    static std::optional<int64_t> ElapsedWholeSeconds(std::string_view stamp, const engine::Clock& clock);
};

}  // namespace singing
