/*
 * Keeps the item lists in memory and copies them to and from the key/value store. Writing and
 * reading run through the same Fields list of a record: EntryWriter and EntryReader are the two
 * visitors, and the overload for a field's type decides how it is stored. Adding a record changes
 * only memory, while removing one or changing an income also writes the list. Before eggs are
 * written, RefreshPlacedEggs pulls the running countdowns out of the tracked scene objects.
 */
#include "singing_mode/save/SaveLoadManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Clock.h"
#include "foundation/save/YG2.h"
#include "singing_mode/items/Egg.h"
#include "singing_mode/save/HatchClock.h"

namespace singing {
namespace {

constexpr float kMinSize = 2;
constexpr float kMaxSize = 8;

// Writes one record's fields as entries "<prefix><index><suffix>".
struct EntryWriter {
    YG::SavesYG& store;
    std::string prefix;
    std::string key;

    // Builds the full key in a reused buffer: prefix "Egg_0" and suffix "_Id" give "Egg_0_Id".
    // Each overload must call this before it touches the store.
    void Key(std::string_view suffix) {
        key.assign(prefix);
        key += suffix;
    }
    void operator()(std::string_view suffix, const std::string& v) { Key(suffix), store.SaveString(key, v); }
    void operator()(std::string_view suffix, const int32_t& v) { Key(suffix), store.SaveInt(key, v); }
    void operator()(std::string_view suffix, const float& v) { Key(suffix), store.SaveFloat(key, v); }
    // Flags are stored as the integers 1 and 0; the reader takes 1 alone as true.
    void operator()(std::string_view suffix, const bool& v) { Key(suffix), store.SaveInt(key, v ? 1 : 0); }
    void operator()(std::string_view suffix, const Rarity& v) { Key(suffix), store.SaveInt(key, int32_t(v)); }
    void operator()(std::string_view suffix, const Variant& v) { Key(suffix), store.SaveInt(key, int32_t(v)); }
    void operator()(std::string_view suffix, const engine::Vector3& v) {
        // A vector becomes three float entries, such as "Egg_0_PositionX", "Egg_0_PositionY" and
        // "Egg_0_PositionZ". The suffix is copied because a string_view cannot be joined with +.
        std::string base(suffix);
        (*this)(base + "X", v.x);
        (*this)(base + "Y", v.y);
        (*this)(base + "Z", v.z);
    }
};

// Reads one record's fields back; counts the entries found and notes bad values.
struct EntryReader {
    const YG::SavesYG& store;
    std::string prefix;
    std::string key;
    // Stays set once any vector of the record is bad, so each record needs a fresh reader.
    bool positionBad = false;

    void Key(std::string_view suffix) {
        key.assign(prefix);
        key += suffix;
    }
    void operator()(std::string_view suffix, std::string& v) { Key(suffix), v = store.LoadString(key); }
    void operator()(std::string_view suffix, int32_t& v) { Key(suffix), v = store.LoadInt(key); }
    void operator()(std::string_view suffix, float& v) { Key(suffix), v = store.LoadFloat(key); }
    void operator()(std::string_view suffix, bool& v) { Key(suffix), v = store.LoadInt(key) == 1; }
    void operator()(std::string_view suffix, Rarity& v) {
        Key(suffix);
        int32_t stored = store.LoadInt(key);
        // The number is checked before it becomes an enum, so a value outside the known ones never
        // reaches the record.
        if (auto r = RarityFromInt(stored)) {
            v = *r;
        } else {
            engine::Log::Warning(fmt::format("[SaveLoadManager] {} holds rarity {}; read as Common", key, stored));
            v = Rarity::Common;
        }
    }
    void operator()(std::string_view suffix, Variant& v) {
        Key(suffix);
        int32_t stored = store.LoadInt(key);
        if (auto r = VariantFromInt(stored)) {
            v = *r;
        } else {
            engine::Log::Warning(fmt::format("[SaveLoadManager] {} holds variant {}; read as Default", key, stored));
            v = Variant::Default;
        }
    }
    void operator()(std::string_view suffix, engine::Vector3& v) {
        std::string base(suffix);
        (*this)(base + "X", v.x);
        (*this)(base + "Y", v.y);
        (*this)(base + "Z", v.z);
        if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) positionBad = true;
    }
};

template <class Record>
void WriteList(YG::SavesYG& store, std::string_view countKey, std::string_view entryPrefix,
               const std::vector<Record>& list) {
    // The count and the entries from index 0 up are rewritten in full each time, so a record's
    // index is just its present place in the list.
    store.SaveInt(countKey, int32_t(list.size()));
    EntryWriter writer{store, {}, {}};
    for (size_t i = 0; i < list.size(); ++i) {
        writer.prefix = fmt::format("{}{}", entryPrefix, i);
        Record::Fields(list[i], writer);
    }
}

// The stored count, cut to the entries actually present (an entry counts when it has its id).
int32_t StoredCount(const YG::SavesYG& store, std::string_view countKey, std::string_view entryPrefix) {
    int32_t n = store.LoadInt(countKey);
    if (n <= 0) return 0;
    // Counting stops at the first gap: with a count of 5 and ids at 0, 1 and 3, present ends at 2
    // and entry 3 is not read.
    int32_t present = 0;
    while (present < n && !store.LoadString(fmt::format("{}{}_UniqueId", entryPrefix, present)).empty()) ++present;
    if (present < n)
        engine::Log::Warning(fmt::format("[SaveLoadManager] \"{}\" says {} but only {} are stored; {} are read", countKey, n,
                                         present, present));
    return present;
}

}  // namespace

// Looked up at each call, so a change of `store` takes effect at the next read or write.
YG::SavesYG& SaveLoadManager::Store() const { return store ? *store : YG::YG2::saves; }

// The caller's record receives the id and the stamp too, but the list holds a copy: later changes
// to the caller's record do not reach it.
void SaveLoadManager::AddEggData(EggData& record) {
    record.AddUniqueId();
    if (const auto* clock = world().GetService<engine::Clock>()) record.UpdateLastSaveTimeString(*clock);
    EggsData.push_back(record);
}

void SaveLoadManager::AddZumbrelData(ZumbrelData& record) {
    record.AddUniqueId();
    ZumbrelsData.push_back(record);
}

// Later records move down one index. Removing the first of three rewrites the other two as entries
// 0 and 1 with a count of 2.
void SaveLoadManager::RemoveEggByUniqueId(std::string_view uniqueId) {
    auto it = std::find_if(EggsData.begin(), EggsData.end(), [&](const EggData& e) { return e.UniqueId == uniqueId; });
    if (it == EggsData.end()) return;
    EggsData.erase(it);
    placedEggs_.erase(std::string(uniqueId));
    SaveEggsData();
}

void SaveLoadManager::RemoveZumbrelByUniqueId(std::string_view uniqueId) {
    auto it = std::find_if(ZumbrelsData.begin(), ZumbrelsData.end(),
                           [&](const ZumbrelData& z) { return z.UniqueId == uniqueId; });
    if (it == ZumbrelsData.end()) return;
    ZumbrelsData.erase(it);
    SaveZumbrelsData();
}

// An egg without an id could not be matched to a record, so it is not tracked. Tracking the same
// id again replaces the earlier egg.
void SaveLoadManager::TrackPlacedEgg(Egg& egg) {
    if (!egg.Data.UniqueId.empty()) placedEggs_[egg.Data.UniqueId] = &egg;
}

void SaveLoadManager::RefreshPlacedEggs() {
    const auto* clock = world().GetService<engine::Clock>();
    for (EggData& record : EggsData) {
        if (!record.HasSpawned) continue;
        auto it = placedEggs_.find(record.UniqueId);
        if (it == placedEggs_.end()) continue;
        Egg* egg = it->second.Get();
        // The handle may be null by now, or the egg may carry another id. The record then keeps
        // its old time and old stamp, which still belong together.
        if (!egg || egg->Data.UniqueId != record.UniqueId) continue;
        record.SpawnTimer = egg->Data.SpawnTimer;
        record.HasActiveTimer = egg->Data.HasActiveTimer;
        // Time and stamp must change together. With 100 s at the old stamp and 60 s played since,
        // the record takes 40 s and a stamp of now; under the old stamp those 60 s would come off
        // again at the next load.
        if (clock) record.UpdateLastSaveTimeString(*clock);
    }
    // Drops eggs that no longer exist, after the loop has finished with its lookups.
    std::erase_if(placedEggs_, [](const auto& entry) { return !entry.second; });
}

void SaveLoadManager::SaveEggsData() {
    // Must come before WriteList, or the stored countdowns would be those of the previous refresh.
    RefreshPlacedEggs();
    WriteList(Store(), "Eggs", "Egg_", EggsData);
    YG::YG2::SaveProgress();
}

// Creatures have no countdown, so their records are written as they stand.
void SaveLoadManager::SaveZumbrelsData() {
    WriteList(Store(), "Zumbrels", "Zumbrel_", ZumbrelsData);
    YG::YG2::SaveProgress();
}

void SaveLoadManager::LoadEggsData() {
    const YG::SavesYG& s = Store();
    int32_t n = StoredCount(s, "Eggs", "Egg_");
    for (int32_t i = 0; i < n; ++i) {
        EggData record;
        EntryReader reader{s, fmt::format("Egg_{}", i), {}};
        EggData::Fields(record, reader);
        if (reader.positionBad) {
            engine::Log::Warning(fmt::format("[SaveLoadManager] Egg {} lies at no finite position; it goes into the bar", i));
            record.Position = {0, 0, 0};
            // LoadInitializer places an item by this flag, so clearing it is what sends the egg to
            // the bar.
            record.HasSpawned = false;
        }
        // NaN or infinity would stay so however much is subtracted, and the countdown would never
        // end; 0 leaves no time to wait.
        if (!std::isfinite(record.SpawnTimer)) record.SpawnTimer = 0;
        EggsData.push_back(std::move(record));
    }
}

void SaveLoadManager::LoadZumbrelsData() {
    const YG::SavesYG& s = Store();
    int32_t n = StoredCount(s, "Zumbrels", "Zumbrel_");
    for (int32_t i = 0; i < n; ++i) {
        ZumbrelData record;
        EntryReader reader{s, fmt::format("Zumbrel_{}", i), {}};
        ZumbrelData::Fields(record, reader);
        if (reader.positionBad) {
            engine::Log::Warning(fmt::format("[SaveLoadManager] Creature {} stands at no finite position; it goes into the bar", i));
            record.Position = {0, 0, 0};
            record.HasSpawned = false;
        }
        if (!std::isfinite(record.Size) || record.Size < kMinSize || record.Size > kMaxSize) {
            // Finite sizes go to the nearer bound, so 9.5 becomes 8 and 1 becomes 2. NaN and both
            // infinities become 2; NaN must not reach clamp, whose comparisons cannot order it.
            float held = std::isfinite(record.Size) ? std::clamp(record.Size, kMinSize, kMaxSize) : kMinSize;
            engine::Log::Warning(fmt::format("[SaveLoadManager] Creature {} has size {}; held at {}", i, record.Size, held));
            record.Size = held;
        }
        ZumbrelsData.push_back(std::move(record));
    }
}

void SaveLoadManager::UpdateZumbrelIncome(std::string_view uniqueId, int32_t income) {
    for (ZumbrelData& z : ZumbrelsData)
        if (z.UniqueId == uniqueId) {
            // An unchanged income returns early and spares a write of the whole list; an unknown
            // id changes nothing.
            if (z.Income == income) return;
            z.Income = income;
            SaveZumbrelsData();
            return;
        }
}

// The pointer leads into the vector, so adding, loading or removing eggs can invalidate it. Use it
// at once and do not keep it.
const EggData* SaveLoadManager::FindEgg(std::string_view uniqueId) const {
    for (const EggData& e : EggsData)
        if (e.UniqueId == uniqueId) return &e;
    return nullptr;
}

// The same limit holds here for changes to ZumbrelsData.
const ZumbrelData* SaveLoadManager::FindZumbrel(std::string_view uniqueId) const {
    for (const ZumbrelData& z : ZumbrelsData)
        if (z.UniqueId == uniqueId) return &z;
    return nullptr;
}

}  // namespace singing
