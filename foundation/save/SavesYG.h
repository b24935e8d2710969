// SavesYG: the player's whole progress in one record, held by the facade as `YG2::saves`. Every
// mode changes its fields in memory and then calls `YG2::SaveProgress`, which writes the record
// as indented JSON (members in the order of `Fields`) under "YG2_SavesData".
//
// It also carries a small string-keyed key/value store (int, 64-bit, float and text values) used
// by the singing mode. The values are kept twice: in the stored lists of key/value pairs
// (`intData`, ...), and in lookup tables that are not stored. The tables are filled from the lists
// on first use of the current record, so a record that was just loaded or replaced never loses
// stored entries to a write.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "foundation/save/PlayerData.h"
#include "foundation/save/SaveRecords.h"

namespace YG {

class SavesYG {
public:
    std::vector<SaveItem<int32_t>> intData;
    std::vector<SaveItem<int64_t>> longData;  // filled only from stored text
    std::vector<SaveItem<float>> floatData;
    std::vector<SaveItem<std::string>> stringData;
    // Stored with their defaults; the game reads none of them.
    std::vector<std::string> stringKeys;
    std::vector<std::string> stringValues;
    std::vector<std::string> floatKeys;
    std::vector<float> floatValues;
    std::vector<std::string> intKeys;
    std::vector<int32_t> intValues;
    int32_t intExample = 5;
    std::string strExample = "Hello!";
    std::array<bool, 4> boolExample{};
    // Save counter: one more for every write that reached the device; kept across a reset.
    int32_t idSave = 0;
    PlayerData playerData;
    Killer killer;
    Settings settings;
    HideTriggers hideTriggers;
    WeaponInventory weaponInventory;
    BonusInventory bonusInventory;
    Portals portals;
    BaseData baseData;

    template <class Self, class V>
    static void Fields(Self& self, V& v) {
        v("intData", self.intData);
        v("longData", self.longData);
        v("floatData", self.floatData);
        v("stringData", self.stringData);
        v("stringKeys", self.stringKeys);
        v("stringValues", self.stringValues);
        v("floatKeys", self.floatKeys);
        v("floatValues", self.floatValues);
        v("intKeys", self.intKeys);
        v("intValues", self.intValues);
        v("intExample", self.intExample);
        v("strExample", self.strExample);
        v("boolExample", self.boolExample);
        v("idSave", self.idSave);
        v("playerData", self.playerData);
        v("killer", self.killer);
        v("settings", self.settings);
        v("hideTriggers", self.hideTriggers);
        v("weaponInventory", self.weaponInventory);
        v("bonusInventory", self.bonusInventory);
        v("portals", self.portals);
        v("baseData", self.baseData);
    }

    // ---- key/value store (main thread; nothing here writes to the device) ------------------------

    // Fills the lookup tables from the lists, in list order (a later pair with a key already seen
    // replaces its value, keeping the key's first place). Does nothing once done for this record;
    // every Load*/Save* below calls it first.
    void InitializeCache() const;
    // The value stored under `key`, or 0 / "" when the key was never stored.
    int32_t LoadInt(std::string_view key) const;
    float LoadFloat(std::string_view key) const;
    std::string LoadString(std::string_view key) const;
    // Sets `key` (adding it or replacing its value) in the table and in that kind's stored list,
    // whose order is the order in which keys were first stored. Keys are never removed.
    void SaveInt(std::string_view key, int32_t value);
    void SaveFloat(std::string_view key, float value);
    void SaveString(std::string_view key, std::string_view value);

private:
    // Lookup side of one list: values in first-insertion order plus an index by key.
    template <class T>
    struct Cache {
        std::vector<std::pair<std::string, T>> entries;
        std::unordered_map<std::string, size_t> index;

        void Clear();
        // The entry's index.
        size_t Set(std::string_view key, T value);
        // Set, then the same change in `list` (the stored list of this kind).
        void SetAndMirror(std::string_view key, T value, std::vector<SaveItem<T>>& list);
        const T* Find(std::string_view key) const;
        void FillFrom(const std::vector<SaveItem<T>>& list);
        void CopyTo(std::vector<SaveItem<T>>& list) const;
    };

    mutable Cache<int32_t> _intCache;
    mutable Cache<int64_t> _longCache;
    mutable Cache<float> _floatCache;
    mutable Cache<std::string> _stringCache;
    mutable bool _isCacheDirty = true;
};

}  // namespace YG
