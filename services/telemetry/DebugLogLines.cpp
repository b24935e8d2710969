/*
 * Keeps a capped list of stamped lines; Add formats each one through LocalTimeText and then trims
 * the front.
 */
#include "services/telemetry/DebugLogLines.h"

#include <fmt/format.h>

#include "engine/core/World.h"
#include "engine/platform/Clock.h"

namespace services {

void DebugLogLines::Add(const engine::World& world, std::string_view message) {
    lines_.push_back(fmt::format("[{}] {}", LocalTimeText(world), message));
    while (lines_.size() > capacity_) lines_.pop_front();
}

std::string DebugLogLines::LocalTimeText(const engine::World& world) {
    if (const auto* clock = world.GetService<engine::Clock>()) {
        engine::DateTime now = clock->Now();
        return fmt::format("{:02}:{:02}:{:02}", now.Hour(), now.Minute(), now.Second());
    }
    // Hours wrap after a day, so the text keeps its width: 3725 seconds give 01:02:05, and 90000
    // seconds give 01:00:00.
    auto seconds = int64_t(world.time().realtimeSinceStartup);
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
}

}  // namespace services
