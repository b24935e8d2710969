// A clock that stands still until told otherwise: tests set the UTC time and the local offset and
// move time on by hand.
#pragma once

#include "engine/platform/Clock.h"

namespace engine {

class FixedClock final : public Clock {
public:
    // `utcNow` is taken as UTC whatever its kind; the offset is in seconds east of UTC.
    explicit FixedClock(DateTime utcNow = DateTime::FromParts(2026, 1, 1, 12, 0, 0, DateTimeKind::Utc),
                        int64_t utcOffsetSeconds = 0);

    DateTime UtcNow() const override { return utcNow_; }
    int64_t UtcOffsetSeconds() const override { return utcOffsetSeconds_; }

    void SetUtcNow(DateTime utcNow) { utcNow_ = {utcNow.ticks, DateTimeKind::Utc}; }
    void SetUtcOffsetSeconds(int64_t seconds) { utcOffsetSeconds_ = seconds; }
    // Moves the time on (back for negative seconds), to the nearest tick.
    void Advance(double seconds) { utcNow_ = utcNow_.AddSeconds(seconds); }

private:
    DateTime utcNow_;
    int64_t utcOffsetSeconds_ = 0;
};

}  // namespace engine
