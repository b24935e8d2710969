// Build index 17: coloured platforms. The player starts on the start platform at the origin facing
// +z, with four bots beside him; ahead lies the grid of coloured tiles (eight columns, x -3.85 to
// 3.85, six rows, z 3.65 to 9.15) and beyond it the finish platform (z 10 to 16), where the bots
// wait between colours. A countdown names the next colour; run onto a tile of it before the
// second countdown ends, or fall through into the catch far below and start again at the spawn.
#pragma once

#include "engine/core/Math.h"

namespace engine {
class World;
}

namespace scenes {

inline const engine::Vector3 kPlatformAnchor{0, 0, 3};
inline constexpr int kPlatformRows = 12;  // rows at or behind the anchor are left out: 6 are made
inline constexpr int kPlatformColumns = 8;

void BuildColourPlatformsScene(engine::World& world);

}  // namespace scenes
