// The small records of the player's save: the nested records of `SavesYG` and `PlayerData`, the
// element records of their lists, and the enumerations they store. Field names are the stored JSON
// keys, so they keep their spelling (misspellings included) and their order is the order in the
// saved text.
//
// Each record lists its fields once, in declaration order, in a static `Fields(self, visitor)`;
// the JSON writer and the tolerant reader both walk that one list (SaveJsonWriter, SaveJsonReader).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The weapon definition asset of the hub's combat; a saved weapon points at its catalogue entry.
class Weapon;

namespace YG {

// A visitor that does nothing; only used to recognise records by their field list.
struct FieldProbe {
    template <class T>
    void operator()(std::string_view, T&) {}
};

// A record of the save: a type with a static `Fields(self, visitor)` listing every stored field.
template <class T>
concept SaveRecord = requires(T& record, FieldProbe& probe) { T::Fields(record, probe); };

// Shapes of stored values that the JSON visitors tell apart.
namespace detail {
template <class T>
inline constexpr bool kIsList = false;  // std::vector: takes the stored length
template <class T, class A>
inline constexpr bool kIsList<std::vector<T, A>> = true;
template <class T>
inline constexpr bool kIsFixedArray = false;  // std::array: keeps its declared length
template <class T, size_t N>
inline constexpr bool kIsFixedArray<std::array<T, N>> = true;
template <class T>
inline constexpr bool kIsShared = false;  // std::shared_ptr to a record: may hold none
template <class T>
inline constexpr bool kIsShared<std::shared_ptr<T>> = true;
template <class T>
inline constexpr bool kAlwaysFalse = false;
}  // namespace detail

// ---- enumerations (stored as their integers) -----------------------------------------------------

// Chosen body of the hub character.
enum class Gender : int32_t { None = 0, Man = 1, Women = 2, Unisex = 3 };

// World events of the Zumbrel mode.
enum class WorldEventType : int32_t { Standard = 0, Bloodmire = 1, Rainbow = 2, Candy = 3 };

// ---- element records ----------------------------------------------------------------------------

// One entry of the record's key/value store.
template <class T>
struct SaveItem {
    std::string key;
    T value{};

    template <class Self, class V>
    static void Fields(Self& self, V& v) {
        v("key", self.key);
        v("value", self.value);
    }
};

// An owned pet and where it sits.
struct PetInSave {
    int32_t petId = 0;
    int32_t slotId = 0;
    bool isEquiped = false;
    // Not saved: who this record is while the game runs (the pet inventory numbers them), so pet
    // points and the selection keep naming the same record when the list is sorted or grows.
    uint32_t runtimeId = 0;

    template <class Self, class V>
    static void Fields(Self& self, V& v) {
        v("petId", self.petId);
        v("slotId", self.slotId);
        v("isEquiped", self.isEquiped);
    }
};

// A spray colour applied to one colourable object of the hub.
struct ColorWorldData {
    int32_t colorId = 0;
    int32_t colorWorldId = 0;

    template <class Self, class V>
    static void Fields(Self& self, V& v) {
        v("colorId", self.colorId);
        v("colorWorldId", self.colorWorldId);
    }
};

// A sticker placed on one sticker point of the hub.
struct StickerPointData {
    int32_t pointId = 0;
    int32_t stickerId = 0;

    template <class Self, class V>
    static void Fields(Self& self, V& v) {
        v("pointId", self.pointId);
        v("stickerId", self.stickerId);
    }
};

// A running world event and its remaining seconds.
struct ActiveEventData {
    WorldEventType eventType = WorldEventType::Standard;
    float remainingTime = 0;  // seconds

    template <class Self, class V>
    static void Fields(Self& self, V& v) {
        v("eventType", self.eventType);
        v("remainingTime", self.remainingTime);
    }
};

// One owned hub weapon. The inventory of the hub's combat and the save record hold the same
// objects (shared), so a level change reaches the save. `weapon` is not durable: it is written as
// an empty object, ignored on reading, and re-bound from the catalogue by `weaponId`.
struct WeaponData {
    int32_t weaponId = 0;
    const Weapon* weapon = nullptr;
    int32_t currentLvl = 1;
    float damageMultiplier = 1;
    bool isNull = true;                        // not yet added to an inventory
    float currentRealodTime_FirstAttack = 0;   // seconds of reload left; 0 = ready
    float currentRealodTime_SecondAttack = 0;

    template <class Self, class V>
    static void Fields(Self& self, V& v) {
        v("weaponId", self.weaponId);
        v("weapon", self.weapon);
        v("currentLvl", self.currentLvl);
        v("damageMultiplier", self.damageMultiplier);
        v("isNull", self.isNull);
        v("currentRealodTime_FirstAttack", self.currentRealodTime_FirstAttack);
        v("currentRealodTime_SecondAttack", self.currentRealodTime_SecondAttack);
    }
};

// ---- nested records of SavesYG ------------------------------------------------------------------

// Upgrade boxes of the killer mode.
struct Killer {
    int32_t defaultUpgradeBox = 0;
    int32_t advancedUpgradeBox = 0;
    bool defaultUpgradeTraningEnd = false;
    bool advancedUpgradeTraningEnd = false;

    template <class Self, class V>
    static void Fields(Self& self, V& v) {
        v("defaultUpgradeBox", self.defaultUpgradeBox);
        v("advancedUpgradeBox", self.advancedUpgradeBox);
        v("defaultUpgradeTraningEnd", self.defaultUpgradeTraningEnd);
        v("advancedUpgradeTraningEnd", self.advancedUpgradeTraningEnd);
    }
};

// Saved camera sensitivity and volumes (not the settings page).
struct Settings {
    float sensitivity = 250;
    float volume = 1;       // 0..1
    float musicVolume = 1;  // 0..1

    template <class Self, class V>
    static void Fields(Self& self, V& v) {
        v("sensitivity", self.sensitivity);
        v("volume", self.volume);
        v("musicVolume", self.musicVolume);
    }
};

// Ids of the collect-once world objects already used.
struct HideTriggers {
    std::vector<int32_t> triggers;

    template <class Self, class V>
    static void Fields(Self& self, V& v) {
        v("triggers", self.triggers);
    }
};

// The hub weapons: the last one equipped with saving (none on a new record) and every owned one.
// A none `currentWeaponData` is written as a weapon of default values, so it reads back present.
struct WeaponInventory {
    std::shared_ptr<WeaponData> currentWeaponData;
    std::vector<std::shared_ptr<WeaponData>> weapons;

    template <class Self, class V>
    static void Fields(Self& self, V& v) {
        v("currentWeaponData", self.currentWeaponData);
        v("weapons", self.weapons);
    }
};

// Hide-and-seek bonus stock by bonus id.
struct BonusInventory {
    std::array<int32_t, 4> inventory{5, 5, 5, 0};

    template <class Self, class V>
    static void Fields(Self& self, V& v) {
        v("inventory", self.inventory);
    }
};

// The two paid portals of the hub.
struct Portals {
    bool hideAndSeek_buy = false;
    bool killer_buy = false;

    template <class Self, class V>
    static void Fields(Self& self, V& v) {
        v("hideAndSeek_buy", self.hideAndSeek_buy);
        v("killer_buy", self.killer_buy);
    }
};

// The Zumbrel base: per slot (index = slot id) the creature id, its uncollected coins and the date
// text of its placing. Empty text = free slot.
struct BaseData {
    static constexpr size_t kSlotCount = 18;
    std::array<std::string, kSlotCount> zumbrelsId{};
    std::array<int32_t, kSlotCount> moneysId{};
    std::array<std::string, kSlotCount> zumbrelsDate{};

    template <class Self, class V>
    static void Fields(Self& self, V& v) {
        v("zumbrelsId", self.zumbrelsId);
        v("moneysId", self.moneysId);
        v("zumbrelsDate", self.zumbrelsDate);
    }
};

// ---- nested records of PlayerData ---------------------------------------------------------------

// Clothes: the equipped cloth id and the owned ones.
struct PlayerCloth {
    int32_t cloth = 0;
    std::vector<int32_t> buyCloths{0, 16};

    template <class Self, class V>
    static void Fields(Self& self, V& v) {
        v("cloth", self.cloth);
        v("buyCloths", self.buyCloths);
    }
};

// Pet limits and the owned pets.
struct PetsStorage {
    int32_t maxInventorySlot = 40;
    int32_t maxPetsPoints = 3;
    std::vector<PetInSave> pets;

    template <class Self, class V>
    static void Fields(Self& self, V& v) {
        v("maxInventorySlot", self.maxInventorySlot);
        v("maxPetsPoints", self.maxPetsPoints);
        v("pets", self.pets);
    }
};

// Money, diamonds and wins of the Zumbrel mode.
struct Wallet {
    int32_t money = 2500;
    int32_t diamonds = 0;
    int32_t wins = 0;

    template <class Self, class V>
    static void Fields(Self& self, V& v) {
        v("money", self.money);
        v("diamonds", self.diamonds);
        v("wins", self.wins);
    }
};

// Ids of the hand-held items owned.
struct InventoryData {
    std::vector<std::string> items{"baseball_bat"};

    template <class Self, class V>
    static void Fields(Self& self, V& v) {
        v("items", self.items);
    }
};

}  // namespace YG
