// Build index 3, hide-and-seek: the lobby (spawn area, start pad, wins counter, bonus shop and the
// guard's fenced yard) beside the map (three hiding areas, props to turn into, coins, the shrinking
// zone) with six bots. The layout's values are at the top of the source.
#pragma once

#include "engine/core/Math.h"

namespace engine {
class World;
}

namespace scenes {

inline const engine::Vector3 kHideSeekSpawn{0, 0, -30};      // the lobby's spawn area, 6 m square
inline const engine::Vector3 kHideSeekStartPad{0, 0, -23};   // straight ahead of the spawn
inline const engine::Vector3 kHideSeekShop{9, 0, -30};       // right of the spawn
inline const engine::Vector3 kHideSeekGuardYard{-16, 0, -30};  // left of the spawn
inline const engine::Vector3 kHideSeekMapCentre{0, 0, 30};

void BuildHideSeekScene(engine::World& world);

}  // namespace scenes
