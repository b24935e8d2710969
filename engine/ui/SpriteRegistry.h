// SpriteRegistry: the named pictures that images, sprite renderers and text sprite tags show. The
// engine knows a sprite's name and pixel size; the desktop supplies the pixels by name. Sprites
// for texts are also grouped in numbered sheets (`<sprite=N>` picks entry N of the default sheet),
// and a few characters are drawn as sprites: U+1F601 is the "coin" icon, U+1F602 the "diamond".
// The "win" icon (a cup) stands beside the wins count.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/StringMap.h"

namespace engine {

struct Sprite {
    std::string name;
    int width = 0;                  // pixels
    int height = 0;                 // pixels
    float pixelsPerUnit = 100.0f;   // pixels per metre in the world, per canvas unit in the interface
    Vector2 pivot{0.5f, 0.5f};      // normalised within the picture
    Vector4 border{0, 0, 0, 0};     // nine-slice borders in pixels: left, bottom, right, top
};

class SpriteRegistry {
public:
    static constexpr const char* kDefaultSheet = "Icons";
    static constexpr char32_t kCoinCharacter = 0x1F601;
    static constexpr char32_t kDiamondCharacter = 0x1F602;

    // Starts with the "coin", "diamond" and "win" icons (64 x 64), entries 0, 1 and 2 of the
    // default sheet; the first two are drawn for U+1F601 and U+1F602.
    SpriteRegistry();

    // Adds a sprite or replaces the one of that name.
    void Add(Sprite sprite);
    const Sprite* Find(std::string_view name) const;
    bool Contains(std::string_view name) const { return Find(name) != nullptr; }

    // Appends a registered sprite to a sheet; returns its index there, or -1 when the sprite is
    // not registered.
    int AddToSheet(std::string_view sheet, std::string_view spriteName);
    const Sprite* FromSheet(std::string_view sheet, int index) const;
    // The sprite of that name when the sheet holds it.
    const Sprite* FromSheet(std::string_view sheet, std::string_view spriteName) const;

    // Draws a character of texts as a sprite.
    void MapCharacter(char32_t character, std::string_view spriteName);
    // The sprite drawn for a character, or nullptr for ordinary characters.
    const Sprite* ForCharacter(char32_t character) const;

private:
    StringMap<Sprite> sprites_;
    StringMap<std::vector<std::string>> sheets_;
    std::unordered_map<char32_t, std::string> characters_;
};

}  // namespace engine
