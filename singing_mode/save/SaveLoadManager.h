// SaveLoadManager: the player's eggs and creatures as two lists of records, written into the save
// record's key/value store as indexed entries ("Eggs", "Egg_" + i + "_Id", ..., "Zumbrels",
// "Zumbrel_" + i + "_Id", ...) and read back when the singing scene starts. Entries of an index at
// or above the count stay in the store with their old values; the count alone decides what is read.
//
// Placed eggs count down in the scene, so every write of the egg list takes each placed egg's live
// time left and stamps it now: a countdown is never counted twice, whenever the game is closed.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "singing_mode/save/EggData.h"

namespace YG {
class SavesYG;
}

namespace singing {

class Egg;

class SaveLoadManager final : public engine::Behaviour {
public:
    std::vector<EggData> EggsData;
    std::vector<ZumbrelData> ZumbrelsData;

    // Gives the record an id when it has none (and an egg a fresh stamp), then appends a copy of it;
    // writes nothing.
    void AddEggData(EggData& record);
    void AddZumbrelData(ZumbrelData& record);
    // Removes the first record with that id and writes the list; none: nothing at all.
    void RemoveEggByUniqueId(std::string_view uniqueId);
    void RemoveZumbrelByUniqueId(std::string_view uniqueId);
    // Writes the count and every entry of the list, then saves the record.
    void SaveEggsData();
    void SaveZumbrelsData();
    // Appends the stored records to the lists (the lists are not cleared first). Stored values are
    // checked: the count is cut to the entries present, an unknown rarity or variant reads as the
    // first one, a position that is not finite puts the item into the bar, a size is held in [2, 8].
    void LoadEggsData();
    void LoadZumbrelsData();

    // A placed egg whose countdown the next egg-list write reads.
    void TrackPlacedEgg(Egg& egg);
    // The creature's record (by id) takes the income that includes its variant bonus; saved.
    void UpdateZumbrelIncome(std::string_view uniqueId, int32_t income);
    const EggData* FindEgg(std::string_view uniqueId) const;
    const ZumbrelData* FindZumbrel(std::string_view uniqueId) const;

    // The store the lists are written into (the facade's live record unless set).
    YG::SavesYG* store = nullptr;

private:
    YG::SavesYG& Store() const;
    void RefreshPlacedEggs();

    std::unordered_map<std::string, engine::Ref<Egg>> placedEggs_;
};

}  // namespace singing
