// The short time-stamped debug logs of the telemetry services: "[HH:mm:ss] message" lines, oldest
// first, holding at most a set number (the oldest goes when a line is added beyond it).
#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

namespace engine {
class World;
}

namespace services {

class DebugLogLines {
public:
    explicit DebugLogLines(size_t capacity) : capacity_(capacity) {}

    // Appends the line stamped with the local time of the world's clock.
    void Add(const engine::World& world, std::string_view message);
    const std::deque<std::string>& lines() const noexcept { return lines_; }
    size_t capacity() const noexcept { return capacity_; }

    // The local time as "HH:mm:ss" from the world's Clock service; without one, the real time
    // since start-up in the same form.
    static std::string LocalTimeText(const engine::World& world);

private:
    std::deque<std::string> lines_;
    size_t capacity_;
};

}  // namespace services
