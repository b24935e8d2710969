// The process-wide list of axis or button names behind AxisId and ButtonId. Names are never
// removed, so an id stays valid for the whole run and means the same in every world.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

class InputNameTable {
public:
    InputNameTable() = default;
    // A table that starts with `predefined`, at indices 0, 1, ...
    explicit InputNameTable(std::span<const std::string_view> predefined);
    InputNameTable(const InputNameTable&) = delete;
    InputNameTable& operator=(const InputNameTable&) = delete;

    // The index of `name` (names are case-sensitive), adding it when new. An empty name, or a
    // full table (65535 names), gives NONE (0xFFFF).
    uint16_t Intern(std::string_view name);
    // The index of a known name, without adding it.
    std::optional<uint16_t> Find(std::string_view name) const;
    // The name of an index; empty for an unknown one.
    std::string_view Name(uint16_t index) const;
    size_t size() const noexcept { return names_.size(); }

    // The tables of the axes (the predefined axes first, with their fixed ids) and of the
    // virtual buttons.
    static InputNameTable& Axes();
    static InputNameTable& Buttons();

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
    };
    std::deque<std::string> names_;  // a deque keeps the strings in place as it grows
    std::unordered_map<std::string, uint16_t, Hash, std::equal_to<>> indices_;
};

}  // namespace engine
