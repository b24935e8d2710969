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
#include "engine/platform/Json.h"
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

    // The four files' parsed roots; null where a file is missing or does not parse.
    struct Roots {
        const engine::json::Json* creatures = nullptr;
        const engine::json::Json* eggs = nullptr;
        const engine::json::Json* spawners = nullptr;
        const engine::json::Json* styles = nullptr;
    };

    // Reads the four files of `folder` through FromJson.
    static SingingCatalog Load(const std::filesystem::path& folder = DefaultFolder());
    // The catalogue from the files' contents; messages name each file as folder/NAME.json.
    static SingingCatalog FromJson(const Roots& roots, const std::filesystem::path& folder);
    static std::filesystem::path DefaultFolder();
};

}  // namespace singing
