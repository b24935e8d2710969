// PaintedSprites: pictures the game paints in code at run time (weapon and outfit icons made from
// their data), kept by sprite name for the desktop to draw. Images and texts name them like any
// other sprite; the desktop looks here before it looks for a picture file. Headless runs keep the
// pixels and draw nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

struct PaintedPicture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // width * height * 4 bytes, the top row first
};

class PaintedSprites {
public:
    // Stores (or replaces) the picture of `name`. A picture whose size does not match its pixels
    // is refused.
    static bool Paint(std::string_view name, PaintedPicture picture);
    // The picture of `name`, or null.
    static std::shared_ptr<const PaintedPicture> Find(std::string_view name);
    // Grows with every Paint, so a cache of looked-up names knows when to look again.
    static uint64_t version();
};

}  // namespace engine
