// CreatureFigureDescription: how a creature looks, read from the "figure" member of its entry in
// a creature catalogue (data/zumbrel/catalogue.json, and the singing mode's creatures alike):
//
//   "figure": {"body": "round", "head": "round", "ears": "pointy", "horns": "none", "eyes": 2,
//              "legs": 2, "tail": false, "size": 1.4, "color": [0.9, 0.5, 0.3], "accent": [1, 1, 1]}
//
// body: round, egg, box, long or blob; head: round, box or none (eyes on the body); ears: none,
// pointy, round or long; horns: none, one or two; eyes 1 to 3; legs 0, 2 or 4; size: metres
// tall, 0.4 to 4; colours: three numbers 0 to 1. Members left out keep the defaults below. The
// figure prefab (scenes/prefabs/CreatureFigurePrefab.h) builds it of primitives.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Math.h"
#include "engine/platform/Json.h"

namespace foundation {

struct CreatureFigureDescription {
    enum class Body { Round, Egg, Box, Long, Blob };
    enum class Head { Round, Box, None };
    enum class Ears { None, Pointy, Round, Long };
    enum class Horns { None, One, Two };

    Body body = Body::Round;
    Head head = Head::Round;
    Ears ears = Ears::None;
    Horns horns = Horns::None;
    int eyes = 2;                 // 1 to 3
    int legs = 2;                 // 0, 2 or 4
    bool tail = false;
    float size = 1.2f;            // metres, feet to crown (ears and horns stand above it)
    engine::Color color{0.8f, 0.6f, 0.4f, 1};
    engine::Color accent{1, 1, 1, 1};

    // The description of a "figure" object, or nullopt with `error` saying what is wrong
    // ("unknown body 'spiky'", "eyes must be 1 to 3", ...).
    static std::optional<CreatureFigureDescription> FromJson(const engine::json::Json& figure, std::string* error);
};

// The figures of a catalogue's "creatures" array by creature id. An entry whose figure is
// missing is left out quietly (its creature is drawn from its rarity alone); one whose figure is
// wrong is left out with an error naming the creature and the fault.
std::unordered_map<std::string, CreatureFigureDescription> ReadCreatureFigures(const engine::json::Json& catalogue,
                                                                               std::string_view source);
// The same from a catalogue file; an unreadable or broken file gives none, with an error.
std::unordered_map<std::string, CreatureFigureDescription> LoadCreatureFigures(const std::filesystem::path& file);

}  // namespace foundation
