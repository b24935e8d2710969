/*
 * Stores sprites by name and lets sheets and characters refer to them by that name. Lookups
 * through a sheet or character end in Find, so replacing a sprite with Add takes effect everywhere
 * it is referenced.
 */
#include "engine/ui/SpriteRegistry.h"

namespace engine {

SpriteRegistry::SpriteRegistry() {
    Add({"coin", 64, 64});
    Add({"diamond", 64, 64});
    Add({"win", 64, 64});
    // Sprites must be added before this, as AddToSheet refuses unknown names; the order of these
    // calls fixes the indices 0, 1 and 2.
    AddToSheet(kDefaultSheet, "coin");
    AddToSheet(kDefaultSheet, "diamond");
    AddToSheet(kDefaultSheet, "win");
    MapCharacter(kCoinCharacter, "coin");
    MapCharacter(kDiamondCharacter, "diamond");
}

void SpriteRegistry::Add(Sprite sprite) {
    // The name is copied out first because the sprite holding it is moved into the map.
    std::string key = sprite.name;
    sprites_[std::move(key)] = std::move(sprite);
}

const Sprite* SpriteRegistry::Find(std::string_view name) const {
    auto it = sprites_.find(name);
    return it == sprites_.end() ? nullptr : &it->second;
}

int SpriteRegistry::AddToSheet(std::string_view sheet, std::string_view spriteName) {
    // Checked before the sheet is created, so a refused name leaves no empty sheet behind. Adding
    // a name twice gives it two indices.
    if (!Find(spriteName)) return -1;
    auto it = sheets_.find(sheet);
    if (it == sheets_.end()) it = sheets_.emplace(std::string(sheet), std::vector<std::string>{}).first;
    it->second.emplace_back(spriteName);
    return int(it->second.size()) - 1;
}

const Sprite* SpriteRegistry::FromSheet(std::string_view sheet, int index) const {
    auto it = sheets_.find(sheet);
    if (it == sheets_.end() || index < 0 || size_t(index) >= it->second.size()) return nullptr;
    return Find(it->second[size_t(index)]);
}

const Sprite* SpriteRegistry::FromSheet(std::string_view sheet, std::string_view spriteName) const {
    auto it = sheets_.find(sheet);
    if (it == sheets_.end()) return nullptr;
    for (const std::string& n : it->second)
        if (n == spriteName) return Find(n);
    return nullptr;
}

void SpriteRegistry::MapCharacter(char32_t character, std::string_view spriteName) {
    // The name is not checked here; until such a sprite is registered, ForCharacter returns
    // nullptr for the character. Mapping a character again replaces its sprite.
    characters_[character] = std::string(spriteName);
}

const Sprite* SpriteRegistry::ForCharacter(char32_t character) const {
    if (characters_.empty()) return nullptr;
    auto it = characters_.find(character);
    return it == characters_.end() ? nullptr : Find(it->second);
}

}  // namespace engine
