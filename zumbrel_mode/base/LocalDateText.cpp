/*
 * Looks up the current world's clock at each call and keeps nothing between calls, so results
 * follow the world that is running.
 */
#include "zumbrel_mode/base/LocalDateText.h"

#include "engine/core/World.h"

namespace zumbrel {
namespace {

const engine::Clock* WorldClock() {
    engine::World* world = engine::World::Current();
    return world ? world->GetService<engine::Clock>() : nullptr;
}

}  // namespace

engine::DateTime LocalNow() {
    const engine::Clock* clock = WorldClock();
    return clock ? clock->Now() : engine::DateTime{};
}

std::string LocalNowText() {
    const engine::Clock* clock = WorldClock();
    if (!clock) return {};
    return clock->Now().ToRoundTripString(clock->UtcOffsetSeconds());
}

// The two times compared must be of the same kind: 90 seconds after a UTC text, using local time
// at +03:00 would give 10890.
std::optional<double> SecondsSince(std::string_view text) {
    const engine::Clock* clock = WorldClock();
    if (!clock) return std::nullopt;
    std::optional<engine::DateTime> then = engine::DateTime::ParseRoundTrip(text, clock->UtcOffsetSeconds());
    if (!then) return std::nullopt;
    // A "Z" text is a UTC time; an offset or no suffix reads as local time.
    engine::DateTime now = then->kind == engine::DateTimeKind::Utc ? clock->UtcNow() : clock->Now();
    return now.TotalSecondsSince(*then);
}

}  // namespace zumbrel
