// SingingCatalog: the singing mode's tuning from data/singing/: the egg templates (eggs.json), the
// creature templates (creatures.json, each with its figure), the belts' and the rival garden's
// tables (spawners.json) and the text style sheet the labels name (styles.json). A bad row is
// logged and skipped; a missing or broken file leaves its part empty, with an error. The scene
// gives every template its prefab.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "singing_mode/items/ItemTemplates.h"
#include "singing_mode/spawning/SpawnerConfig.h"

namespace singing {

struct BeltSettings {
    float spawnRate = 3;  // seconds between eggs
    float speed = 2;      // metres per second along the belt
    std::shared_ptr<SpawnerConfig> config = std::make_shared<SpawnerConfig>();
};

struct GardenSettings {
    int itemsCount = 6;
    float chanceMultiplier = 1;
    engine::AnimationCurve sizeCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    std::shared_ptr<SpawnerConfig> config = std::make_shared<SpawnerConfig>();
};

struct TextStyleRow {
    std::string name, opening, closing;
};

struct SingingCatalog {
    std::vector<std::shared_ptr<EggTemplate>> eggs;
    std::vector<std::shared_ptr<CreatureTemplate>> creatures;
    BeltSettings ownBelt;
    BeltSettings rivalBelt;
    GardenSettings rivalGarden;
    std::vector<TextStyleRow> styles;

    std::shared_ptr<EggTemplate> Egg(int id) const;
    std::shared_ptr<CreatureTemplate> Creature(int id) const;

    static SingingCatalog Load(const std::filesystem::path& folder = DefaultFolder());
    static std::filesystem::path DefaultFolder();
};

}  // namespace singing
