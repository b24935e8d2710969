// The operating system's wall clock and time zone: what the program uses outside tests.
#pragma once

#include "engine/platform/Clock.h"

namespace engine {

class SystemClock final : public Clock {
public:
    DateTime UtcNow() const override;
    // The local zone's offset now, daylight saving included.
    int64_t UtcOffsetSeconds() const override;
};

}  // namespace engine
