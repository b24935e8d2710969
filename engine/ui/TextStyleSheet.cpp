/*
 * Keeps tag styles by name and raises a version at each Add, even an identical one; Find gives
 * nullptr for unknown names.
 */
#include "engine/ui/TextStyleSheet.h"

namespace engine {

void TextStyleSheet::Add(std::string_view name, std::string_view opening, std::string_view closing) {
    styles_[std::string(name)] = TextStyle{std::string(name), std::string(opening), std::string(closing)};
    ++version_;
}

const TextStyle* TextStyleSheet::Find(std::string_view name) const {
    auto it = styles_.find(name);
    return it == styles_.end() ? nullptr : &it->second;
}

}  // namespace engine
