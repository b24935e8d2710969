// EggData and ZumbrelData: the saved records of the player's eggs and singing creatures, wherever
// they are (placed on the ground or waiting in the inventory bar). Each lists its stored fields
// once, in the order of its keys, in `Fields`: SaveLoadManager writes and reads the entries
// "Egg_" + i + suffix and "Zumbrel_" + i + suffix through that one list.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Math.h"
#include "singing_mode/items/SingingTypes.h"

namespace engine {
class Clock;
}

namespace singing {

struct EggData {
    std::string UniqueId;       // lowercase GUID text, given once (AddUniqueId)
    int32_t Id = 0;             // which egg template
    singing::EggType EggType = singing::EggType::Common;  // from the template; not stored
    int32_t OpenPrice = 0;      // price of opening before the countdown ends; from the template
    bool HasActiveTimer = false;  // the hatch countdown runs
    float SpawnTimer = 0;       // seconds left on the hatch countdown
    bool HasSpawned = false;    // placed on the ground (false: in the inventory bar)
    engine::Vector3 Position{0, 0, 0};
    singing::Rarity Rarity = singing::Rarity::Common;
    singing::Variant Variant = singing::Variant::Default;
    std::string LastSaveTimeString;  // when SpawnTimer was last true: DateTime::ToBinary, Local kind

    template <class Self, class V>
    static void Fields(Self& self, V& v) {
        v("_Id", self.Id);
        v("_UniqueId", self.UniqueId);
        v("_Rarity", self.Rarity);
        v("_Variant", self.Variant);
        v("_LastSaveTimeString", self.LastSaveTimeString);
        v("_SpawnTimer", self.SpawnTimer);
        v("_HasSpawned", self.HasSpawned);
        v("_HasActiveTimer", self.HasActiveTimer);
        v("_Position", self.Position);
    }

    // Gives the record a new GUID when it has none.
    void AddUniqueId();
    // Stamps the record with `clock`'s local now.
    void UpdateLastSaveTimeString(const engine::Clock& clock);
};

struct ZumbrelData {
    std::string UniqueId;
    int32_t Id = 0;          // which creature template
    int32_t Income = 0;      // coins per second, the variant bonus included once the creature started
    singing::Rarity Rarity = singing::Rarity::Common;
    singing::Variant Variant = singing::Variant::Default;
    float Size = 2;          // 2 to 8, in steps of 0.01
    bool HasSpawned = false;  // placed on the ground
    engine::Vector3 Position{0, 0, 0};

    template <class Self, class V>
    static void Fields(Self& self, V& v) {
        v("_Id", self.Id);
        v("_UniqueId", self.UniqueId);
        v("_Rarity", self.Rarity);
        v("_Variant", self.Variant);
        v("_Income", self.Income);
        v("_Size", self.Size);
        v("_HasSpawned", self.HasSpawned);
        v("_Position", self.Position);
    }

    void AddUniqueId();
};

}  // namespace singing
