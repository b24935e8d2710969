// Zumbrel: the definition of one collectible creature (a data asset of the catalogue in
// data/zumbrel/catalogue.json), with the enumerations every part of the mode names. Definitions
// are shared and never change once the scene is built; world creatures, slots and lists point at
// them through ZumbrelPtr.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/World.h"

namespace zumbrel {

// Rarity (stored and compared as 32-bit integers).
enum class RareType : int32_t { Common = 0, Uncommon = 1, Rare = 2, Mythical = 3, Legendary = 4 };
inline constexpr int kRareTypeCount = 5;

// Kind of a creature; selects the collection index category. Merging yields Mutant and
// SuperMutants; the market sells Default creatures.
enum class ZumbrelMutation : int32_t {
    None = 0,
    Default = 1,
    Gold = 2,
    Rainbow = 3,
    Candy = 4,
    BloodMoon = 5,
    PVPRubin = 6,
    PVPEmerlad = 7,
    Mutant = 8,
    SuperMutants = 9,
};

// State of a world creature: free on the market, or belonging to a slot. Steal is only the index
// of the steal prompt title.
enum class ZumbrelState : int32_t { Buy = 0, Sell = 1, Steal = 2 };
inline constexpr int kZumbrelStateCount = 3;

// Names as the catalogue file writes them ("Common", "Mutant", ...); nullopt for other text.
std::optional<RareType> RareTypeFromName(std::string_view name);
std::optional<ZumbrelMutation> MutationFromName(std::string_view name);
const char* RareTypeName(RareType rare);

struct Zumbrel {
    std::string id;                 // unique key: saved slot ids, the collection, the unlock track
    RareType rare = RareType::Common;
    ZumbrelMutation mutation = ZumbrelMutation::Default;
    std::string zumbrelName;        // display name, shown as it is (not translated)
    bool cantSteal = false;         // bots' scene-wide searches skip it
    std::string icon;               // sprite name of the picture on index, rebirth and gift cards
    int32_t price = 0;              // coins; selling gives back half, rounded down
    int32_t income = 0;             // coins per second on a slot
    int32_t spawnChance = 0;        // weight in the market's pick and in mutant picks
    engine::Prefab prefabInWorld;   // the world creature (carries ZumbrelInWorld); empty: none
    engine::Prefab prefabInAnimation;  // model of the unlock-track reveal; empty: none
    std::string voiceClip;          // clip name played when the real player buys it; empty: none
    bool isHard = false;            // earns no coins per second, diamonds for time away instead
    int32_t incomeHardInHour = 0;   // diamonds per hour of an isHard creature
};

using ZumbrelPtr = std::shared_ptr<const Zumbrel>;

}  // namespace zumbrel
