// TextStyleSheet: named text styles for `<style="Name">` tags. A style is the tag text it stands
// for: its opening text is put in place of the tag and its closing text in place of `</style>`,
// e.g. "Price" = {"<color=#FFD700><b>", "</b></color>"}. Names are matched exactly.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/StringMap.h"

namespace engine {

struct TextStyle {
    std::string name;
    std::string opening;
    std::string closing;
};

class TextStyleSheet {
public:
    // Adds a style or replaces the one of that name.
    void Add(std::string_view name, std::string_view opening, std::string_view closing);
    const TextStyle* Find(std::string_view name) const;
    bool empty() const noexcept { return styles_.empty(); }
    // Increases with every change, so texts know to parse again.
    unsigned version() const noexcept { return version_; }

private:
    StringMap<TextStyle> styles_;
    unsigned version_ = 1;
};

}  // namespace engine
