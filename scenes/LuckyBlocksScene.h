// Build index 18: the lucky-block field. The player starts at the origin facing +z; three zones of
// lucky blocks lie around: the spawn zone just ahead (x -5..5, z 4..10), a far zone further on
// (x -6..6, z 25..35) and the root zone to the left (x -30..-20, z 10..20), where six roots come up
// one after another and infect it. Hit a block three times with the weapon: a roll of creatures
// spins over it, the found one joins the collection (the counter at the top) and pays 15 to 49
// coins, and the zone gets a new block. Kinds and their creatures: data/lucky_blocks/blocks.json.
#pragma once

#include "engine/core/Math.h"

namespace engine {
class World;
}

namespace scenes {

inline constexpr int kLuckyBlockLayer = 20;  // "LuckyBlock": the blocks and roots
inline const engine::Vector3 kLuckySpawnZoneCentre{0, 0, 7};
inline const engine::Vector3 kLuckySpawnZoneSize{10, 2, 6};

void BuildLuckyBlocksScene(engine::World& world);

}  // namespace scenes
