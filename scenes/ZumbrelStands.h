// The creature stands of build index 15: two stands selling one creature each (for coins, for
// diamonds) and a stand drawing a surprise creature, its possible creatures shown in turn above it.
// They stand beside the path from the home base to the market.
#pragma once

#include <vector>

#include "zumbrel_mode/creatures/Zumbrel.h"

namespace engine {
class World;
}

namespace zumbrel {
class BuyRandomZumbrel;
class BuyZumbrel;
}  // namespace zumbrel

namespace scenes {

struct ZumbrelStands {
    std::vector<zumbrel::BuyZumbrel*> fixed;
    zumbrel::BuyRandomZumbrel* random = nullptr;
};

// `catalogue`: the scene's creatures (the stands name theirs by id).
ZumbrelStands BuildZumbrelStands(engine::World& world, const std::vector<zumbrel::ZumbrelPtr>& catalogue);

}  // namespace scenes
