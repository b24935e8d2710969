/*
 * Sets up the hand-moved clock, marking the given ticks as UTC unconverted.
 */
#include "engine/platform/FixedClock.h"

namespace engine {

FixedClock::FixedClock(DateTime utcNow, int64_t utcOffsetSeconds)
    : utcNow_{utcNow.ticks, DateTimeKind::Utc}, utcOffsetSeconds_(utcOffsetSeconds) {}

}  // namespace engine
