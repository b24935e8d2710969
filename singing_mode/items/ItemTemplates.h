// What the scene sets on each item template of the singing mode: the shared item values, the saved
// record a copy starts from, and for eggs their hatch table and size curve. A template is data;
// its `prefab` builds one object of it (looks, collider, components), so every copy of an item,
// the egg spawned on the belt, the one in the bar, the see-through one dragged over the world and
// the one restored at the next start, is built the same way.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/animation/AnimationCurve.h"
#include "engine/audio/AudioClip.h"
#include <optional>

#include "engine/core/Math.h"
#include "foundation/figures/CreatureFigureDescription.h"
#include "singing_mode/save/EggData.h"
#include "singing_mode/spawning/SpawnerConfig.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace singing {

struct ItemTemplate;
// Builds one object of the template (at the origin; the caller places it).
using ItemPrefab = std::function<engine::GameObject*(engine::World&, const std::shared_ptr<const ItemTemplate>&)>;

struct ItemTemplate {
    virtual ~ItemTemplate() = default;

    std::string itemName;                        // display name; also the default item id
    int32_t price = 0;                           // base price in the mode's coins
    engine::Vector3 displayOffset{0, 1, 0};      // the floating label above the item, metres
    std::string icon;                            // sprite of the bar and shops
    ItemPrefab prefab;
};

struct EggTemplate final : ItemTemplate {
    engine::Color shellColor{0.92f, 0.9f, 0.82f, 1};
    EggData data;                                // Id, EggType, OpenPrice, SpawnTimer, Rarity, Variant
    std::shared_ptr<const SpawnerConfig> hatchTable;  // the creatures it may hatch into
    engine::AnimationCurve sizeCurve;            // [0, 1] roll to a size fraction
    float chanceMultiplier = 1;                  // above 1 favours larger creatures
};

struct CreatureTemplate final : ItemTemplate {
    ZumbrelData data;                            // Id and base Income
    singing::Rarity rarity = singing::Rarity::Common;      // where it stands on the rarity scale (its looks)
    std::optional<foundation::CreatureFigureDescription> figure;  // none: a figure picked from its name
    // The creature's part in a music zone: its phrase and when it sounds (beats of the cycle, or
    // interval grids with their phase).
    engine::AudioClipPtr voice;
    std::vector<double> voiceBeats;
    std::vector<double> voiceIntervals;
    double voiceOffsetBeats = 0;
    // Body colour of each variant (Default, Golden, Diamond); the variant's looks.
    engine::Color variantColors[kVariantCount] = {engine::Color::White(), {1, 0.85f, 0, 1}, {0, 1, 1, 1}};
};

}  // namespace singing
