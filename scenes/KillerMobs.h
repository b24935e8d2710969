// The killer mobs as prefabs: the arena's kinds (data/killer/mobs.json) and the hub's training
// mob. A mob is a creature figure on the entity layer with a kinematic capsule, a navigation agent,
// the Enemy brain and the hurtable Entity and Health; an arena mob drops killer coins.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "foundation/figures/CreatureFigureDescription.h"

namespace scenes {

struct KillerMobKind {
    std::string id;           // creature look (a catalogue id or any word: a fallback figure)
    std::string name;         // the object's name
    float health = 100;
    float speed = 2.5f;       // m/s on the navigation mesh
    float size = 1;           // metres, the figure's height
    engine::Color color{0.5f, 0.5f, 0.5f, 1};
    // The whole look; none: the fallback figure of `id` in `color`.
    std::optional<foundation::CreatureFigureDescription> figure;
    bool dropsCoins = true;   // killer coins for the real player's kills
    bool giveSuperSkin = false;
    std::string superSkinIcon;  // icon of the super-skin notice
};

engine::Prefab KillerMobPrefab(KillerMobKind kind);

}  // namespace scenes
