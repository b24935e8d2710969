// ZumbrelSpawner: makes singing creatures from a weighted table of creature templates, with a
// rolled rarity and a size of 2 to 8 drawn through a curve. An egg opens through the spawner on its
// own object (with saving); a scatter zone fills an area through one (without).
#pragma once

#include <memory>

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Component.h"
#include "singing_mode/items/SingingTypes.h"
#include "singing_mode/spawning/SpawnerConfig.h"

namespace singing {

class ZumbrelSings;

class ZumbrelSpawner final : public engine::Behaviour {
public:
    static constexpr float minSize = 2;
    static constexpr float maxSize = 8;

    engine::AnimationCurve baseSizeCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    std::shared_ptr<const SpawnerConfig> spawnerConfig;
    bool _nowEnemy = false;
    float chanceMultiplier = 1;  // above 1 pushes the roll towards the curve's end

    // One creature at the spawner's position: a variant other than Default replaces the
    // template's. With `needSave` its record joins the saved creatures. Null without a template.
    ZumbrelSings* Spawn(Variant variant, bool needSave);
    // 2 + clamp(curve(t ^ (1 / chanceMultiplier)), 0, 1) × 6 for a uniform t in [0, 1].
    float GetRandomSize();
    float SizeForRoll(float t) const;
};

}  // namespace singing
