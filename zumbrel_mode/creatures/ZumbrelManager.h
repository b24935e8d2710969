// ZumbrelManager: the scene's creature catalogue and market. It holds the three creature lists,
// the rarity names and colours, the prompt titles of buying, selling and stealing, and the
// market: a ring of free creatures laid out when the scene starts, each a weighted pick in which
// the luck bonus counts the upper rarities twice. At start it also rebuilds the real player's
// base from the save record (creatures, waiting coins and the diamonds of time away) and writes
// the record every 6 s.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "foundation/texts/LanguageDirectory.h"
#include "zumbrel_mode/creatures/Zumbrel.h"

namespace engine {
class Transform;
}

namespace zumbrel {

class Base_Zumbrel;
class ZumbrelPoint;
class ZumbrelInWorld;

class ZumbrelManager final : public engine::Behaviour {
public:
    inline static engine::Ref<ZumbrelManager> instance;

    static constexpr float SAVE_INTERVAL = 6;  // seconds between the mode's saves of the record

    // ---- the market ring ------------------------------------------------------------------------
    float circleRadius = 10;                  // metres
    engine::Vector3 circleCenter{0, 0, 0};    // world position of the ring's centre
    int circleSpawnCount = 8;                 // creatures on the ring
    float spawnWidth = 2;                     // metres a creature's radius varies either way
    engine::Ref<engine::Transform> spawnPoint;  // where restored creatures are made
    engine::Ref<engine::Transform> endPoint;

    // ---- texts and colours (5 rarities, 3 prompt titles) -------------------------------------------
    std::array<foundation::LanguageDirectory, kRareTypeCount> _raresDirectory;
    std::array<engine::Color, kRareTypeCount> _raresColors{};
    std::array<foundation::LanguageDirectory, kZumbrelStateCount> _stateTitles;
    foundation::LanguageDirectory _fullPoints;  // the base has no free slot
    foundation::LanguageDirectory _noMoney;     // a payment failed

    // ---- catalogue --------------------------------------------------------------------------------
    std::vector<ZumbrelPtr> allZumbrels;       // every creature: look-ups, restore, index
    std::vector<ZumbrelPtr> zumbrels;          // the market's candidates
    std::vector<ZumbrelPtr> Mutants_Zumbrels;  // what merging produces

    engine::Ref<Base_Zumbrel> playerBase;  // the real player's base
    engine::Prefab poofParticle;           // the puff where a creature vanishes; empty: none

    // ---- look-ups (static forms use the scene's instance) -----------------------------------------
    static std::string GetRareName(RareType rareType);
    static engine::Color GetRareColor(RareType rareType);
    static const foundation::LanguageDirectory& GetTitlesByState(ZumbrelState state);
    static engine::Transform* GetEndPoint();
    std::string _GetRareName(RareType rareType) const;
    engine::Color _GetRareColor(RareType rareType) const;
    const foundation::LanguageDirectory& _GetTitlesByState(ZumbrelState state) const;
    engine::Transform* _GetEndPoint() const { return endPoint.Get(); }

    // The first creature of allZumbrels whose id equals `zumbrelId`, letter case ignored; none
    // (with a warning when the catalogue is empty) otherwise.
    ZumbrelPtr GetZumbrelById(std::string_view zumbrelId) const;
    // A weighted pick by spawnChance; with the luck bonus the rarities Rare and up weigh double.
    // None when the weights sum to 0 or less.
    ZumbrelPtr GetRandomZumbrelByChance(const std::vector<ZumbrelPtr>& checkZumbrels) const;

    // Makes one free market creature at `position` with a random yaw; nothing when the market list
    // is empty, the pick gives none or the creature has no world template.
    ZumbrelInWorld* TrySpawnZumbrelAtPosition(const engine::Vector3& position, int spawnIndex = 0);
    // Lays out the market ring: circleSpawnCount creatures around circleCenter.
    void SpawnZumbrelsInCircle();
    // Where the i-th of n ring creatures stands for a radius of `radius`.
    engine::Vector3 RingPosition(int index, int count, float radius) const;

    // Rebuilds the real player's base from the save record (not in the competition).
    void InitializationBase();
    // Pays the diamonds an isHard creature on the real player's slot earned since `savedDate`,
    // then renews the slot's saved date.
    void CheckOwnerAndCalculateOfflineIncome(ZumbrelPoint& zumbrelPoint, const Zumbrel& zumbrel, int pointIndex,
                                             const std::string& savedDate);

    void Awake() override { instance = this; }
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine SaveTimer();
};

}  // namespace zumbrel
