/*
 * Gives names small consecutive ids and finds them again in either direction, with one shared
 * table for axes and another for buttons.
 */
#include "engine/input/InputNameTable.h"

#include "engine/input/InputId.h"

namespace engine {

InputNameTable::InputNameTable(std::span<const std::string_view> predefined) {
    // Ids follow the order of the list, which is how the fixed axis ids 0 to 7 match their names.
    for (std::string_view name : predefined) Intern(name);
}

uint16_t InputNameTable::Intern(std::string_view name) {
    if (name.empty()) return AxisId::NONE;
    if (auto it = indices_.find(name); it != indices_.end()) return it->second;
    // NONE is kept free to mean "no id", so the last id handed out is 65534 and further names get
    // NONE.
    if (names_.size() >= AxisId::NONE) return AxisId::NONE;
    auto index = uint16_t(names_.size());
    names_.emplace_back(name);
    indices_.emplace(names_.back(), index);
    return index;
}

std::optional<uint16_t> InputNameTable::Find(std::string_view name) const {
    auto it = indices_.find(name);
    if (it == indices_.end()) return std::nullopt;
    return it->second;
}

std::string_view InputNameTable::Name(uint16_t index) const {
    return index < names_.size() ? std::string_view(names_[index]) : std::string_view();
}

InputNameTable& InputNameTable::Axes() {
    static InputNameTable table(axes::PREDEFINED_NAMES);
    return table;
}

InputNameTable& InputNameTable::Buttons() {
    static InputNameTable table;
    return table;
}

}  // namespace engine
