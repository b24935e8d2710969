// One kind of lucky block: the block's template, its hit points and the creatures a broken block of
// this kind can reveal. The lucky-block scene makes these from its data file.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"

namespace minigames {

struct LuckyBlockData {
    std::string name;                      // the kind's name, for the log
    std::vector<engine::Prefab> zumbrels;  // the creatures it can reveal (each root named as the creature)
    engine::Prefab prefab;                 // the block itself
    int health = 3;                        // hit points
};

using LuckyBlockDataPtr = std::shared_ptr<const LuckyBlockData>;

}  // namespace minigames
