/*
 * Picks, places and restores the scene's creatures. Start launches the save loop, rebuilds the
 * saved base, fills the market ring and then has the index sorted. The ring draws creatures by
 * weight and makes them with no owner and no slot, while the rebuild finds them by saved id and
 * binds them to a slot. The save record is shared state: the rebuild reads it while placing
 * creatures rewrites it, so the order of steps inside its loop matters.
 */
#include "zumbrel_mode/creatures/ZumbrelManager.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "foundation/participant/Player_Zumbrel.h"
#include "foundation/participant/PlayersManager_Zumbrel.h"
#include "foundation/save/YG2.h"
#include "foundation/texts/UTF_Zumbrel.h"
#include "zumbrel_mode/base/Base_Zumbrel.h"
#include "zumbrel_mode/base/LocalDateText.h"
#include "zumbrel_mode/base/ZumbrelPoint.h"
#include "zumbrel_mode/creatures/ZumbrelInWorld.h"
#include "zumbrel_mode/kit/SessionInfo.h"
#include "zumbrel_mode/kit/StealRules.h"
#include "zumbrel_mode/kit/ValueSystem_Zumbrel.h"
#include "zumbrel_mode/progression/ZumbrelIndex.h"

namespace zumbrel {
namespace {

constexpr const char* kTag = "[ZumbrelManager] ";

// Folds only the Latin letters A to Z; other bytes must match exactly, so Cyrillic ids stay
// case-sensitive. The length check lets one index serve both strings.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = char(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = char(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

// Weight of one entry in the market's pick: the luck bonus lists an upper-rarity creature twice.
int64_t PickWeight(const Zumbrel& z, bool lucky) {
    bool upper = z.rare == RareType::Rare || z.rare == RareType::Mythical || z.rare == RareType::Legendary;
    // Widened before multiplying, so a large chance cannot overflow int. A Legendary with
    // spawnChance 10 weighs 20 with the bonus and 10 without it.
    return int64_t(z.spawnChance) * (lucky && upper ? 2 : 1);
}

// Returned by reference when there is no manager or the state is out of range, so it has to
// outlive the call.
const foundation::LanguageDirectory kNoTitle{};

}  // namespace

// ---- look-ups ---------------------------------------------------------------------------------------

std::string ZumbrelManager::GetRareName(RareType rareType) {
    // Works without a manager too: the caller then gets the plain name from RareTypeName instead
    // of a localized one.
    const ZumbrelManager* m = instance.Get();
    return m ? m->_GetRareName(rareType) : RareTypeName(rareType);
}

engine::Color ZumbrelManager::GetRareColor(RareType rareType) {
    const ZumbrelManager* m = instance.Get();
    return m ? m->_GetRareColor(rareType) : engine::Color::White();
}

const foundation::LanguageDirectory& ZumbrelManager::GetTitlesByState(ZumbrelState state) {
    const ZumbrelManager* m = instance.Get();
    return m ? m->_GetTitlesByState(state) : kNoTitle;
}

engine::Transform* ZumbrelManager::GetEndPoint() {
    const ZumbrelManager* m = instance.Get();
    return m ? m->_GetEndPoint() : nullptr;
}

std::string ZumbrelManager::_GetRareName(RareType rareType) const {
    // The value is checked as a signed int before it becomes an index, so a negative one cannot
    // turn into a huge size_t.
    int i = int(rareType);
    if (i < 0 || i >= kRareTypeCount) return RareTypeName(rareType);
    return foundation::UTF_Zumbrel::ReadLanguageDirectory(_raresDirectory[size_t(i)]);
}

engine::Color ZumbrelManager::_GetRareColor(RareType rareType) const {
    int i = int(rareType);
    return i >= 0 && i < kRareTypeCount ? _raresColors[size_t(i)] : engine::Color::White();
}

const foundation::LanguageDirectory& ZumbrelManager::_GetTitlesByState(ZumbrelState state) const {
    int i = int(state);
    return i >= 0 && i < kZumbrelStateCount ? _stateTitles[size_t(i)] : kNoTitle;
}

ZumbrelPtr ZumbrelManager::GetZumbrelById(std::string_view zumbrelId) const {
    if (allZumbrels.empty()) {
        engine::Log::Warning("Массив zumbrelMemes пуст или не назначен!", this);
        return nullptr;
    }
    for (const ZumbrelPtr& z : allZumbrels)
        if (z && !z->id.empty() && SameIgnoringCase(z->id, zumbrelId)) return z;
    return nullptr;
}

ZumbrelPtr ZumbrelManager::GetRandomZumbrelByChance(const std::vector<ZumbrelPtr>& checkZumbrels) const {
    // Read once for both passes. If the bonus changed between summing and walking, the draw would
    // no longer fit the weights and could run past the last entry.
    bool lucky = SessionInfo::LuckyX2();
    int64_t sum = 0;
    for (const ZumbrelPtr& z : checkZumbrels)
        if (z) sum += PickWeight(*z, lucky);
    // An empty list, all-null entries or zero chances end here, before a draw over an empty range.
    if (sum <= 0) return nullptr;
    // Whole-number draw in [0, sum); the sum of a real catalogue stays far below 2^31.
    int64_t r = engine::Random::Shared().Range(0, int(std::min<int64_t>(sum, INT32_MAX)));
    int64_t running = 0;
    for (const ZumbrelPtr& z : checkZumbrels) {
        if (!z) continue;
        running += PickWeight(*z, lucky);
        // Each entry owns a stretch as long as its weight. With weights 5, 0 and 10 the sum is 15:
        // draws 0 to 4 give the first entry and 5 to 14 the third. The strict comparison keeps an
        // entry of weight 0 from being picked.
        if (r < running) return z;
    }
    return nullptr;
}

// ---- the market -------------------------------------------------------------------------------------

ZumbrelInWorld* ZumbrelManager::TrySpawnZumbrelAtPosition(const engine::Vector3& position, int) {
    if (zumbrels.empty()) return nullptr;
    ZumbrelPtr pick = GetRandomZumbrelByChance(zumbrels);
    if (!pick || !pick->prefabInWorld) return nullptr;
    float yaw = float(engine::Random::Shared().Range(0, 360));
    engine::GameObject* go =
        world().Instantiate(pick->prefabInWorld, position, engine::math::Euler(engine::Vector3{0, yaw, 0}));
    ZumbrelInWorld* creature = go ? go->GetComponent<ZumbrelInWorld>() : nullptr;
    if (!creature) {
        engine::Log::Error(fmt::format("{}The world template of \"{}\" has no ZumbrelInWorld", kTag, pick->id), this);
        return nullptr;
    }
    // No owner and no slot make it a free creature, which puts it on the despawn clock.
    creature->Init(pick, nullptr, nullptr, true);
    return creature;
}

engine::Vector3 ZumbrelManager::RingPosition(int index, int count, float radius) const {
    // Needs a count of at least 1, which SpawnZumbrelsInCircle ensures. With 8 creatures the step
    // is 45 degrees, so index 2 stands at 90 degrees: the centre's x, and z greater by the radius.
    float degrees = (360.0f / float(count)) * float(index);
    float radians = degrees * 0.017453292f;
    return {circleCenter.x + std::cos(radians) * radius, circleCenter.y, circleCenter.z + std::sin(radians) * radius};
}

void ZumbrelManager::SpawnZumbrelsInCircle() {
    int n = circleSpawnCount;
    if (n < 1) return;
    for (int i = 0; i < n; ++i) {
        // Each creature gets its own radius, between 8 and 12 metres with the default values,
        // while the angles stay evenly spaced.
        float radius = circleRadius + engine::Random::Shared().Range(-spawnWidth, spawnWidth);
        TrySpawnZumbrelAtPosition(RingPosition(i, n, radius), i);
    }
}

// ---- start and saving -------------------------------------------------------------------------------

void ZumbrelManager::Start() {
    StartCoroutine(SaveTimer());
    InitializationBase();
    SpawnZumbrelsInCircle();
    if (ZumbrelIndex* index = ZumbrelIndex::instance.Get()) index->SortZumbrels();
}

void ZumbrelManager::OnDestroy() {
    // Clears the registration only if it is still this object's, so a manager that has registered
    // since is not dropped.
    if (instance.Get() == this) instance.Reset();
}

engine::Routine ZumbrelManager::SaveTimer() {
    while (true) {
        // Waiting comes first, so the loop's first save falls after Start has restored the base
        // from the record.
        co_await engine::WaitForSeconds(SAVE_INTERVAL);
        YG::YG2::SaveProgress();
    }
}

// ---- rebuilding the real player's base --------------------------------------------------------------

void ZumbrelManager::InitializationBase() {
    Base_Zumbrel* base = playerBase.Get();
    if (StealRules::IsCompetition() || !base) return;
    base->Update2Floor();

    foundation::PlayersManager_Zumbrel* registry = foundation::PlayersManager_Zumbrel::instance.Get();
    Player_Zumbrel* realPlayer = registry ? registry->realPlayer.Get() : nullptr;
    // Without a registered real player, the restored creatures go to the base's own owner.
    if (!realPlayer) realPlayer = base->owner.Get();
    engine::Vector3 origin = spawnPoint ? spawnPoint->GetPosition() : transform()->GetPosition();

    YG::BaseData& data = YG::YG2::saves.baseData;
    // Stops at the shorter of the two lists, so neither surplus saved entries nor surplus slots
    // are touched.
    size_t count = std::min(data.zumbrelsId.size(), base->zumbrelPoints.size());
    for (size_t i = 0; i < count; ++i) {
        const std::string& savedId = data.zumbrelsId[i];
        if (savedId.empty()) continue;
        ZumbrelPtr definition;
        // Exact match, unlike GetZumbrelById, which ignores case; the first definition with the id
        // wins.
        for (const ZumbrelPtr& z : allZumbrels)
            if (z && z->id == savedId) {
                definition = z;
                break;
            }
        ZumbrelPoint* point = base->zumbrelPoints[i].Get();
        if (!point) continue;
        if (!definition || !definition->prefabInWorld) {
            engine::Log::Warning(fmt::format("{}Slot {} holds \"{}\", which the catalogue {}; the slot stays empty "
                                             "and its saved entry is kept",
                                             kTag, i, savedId, definition ? "gives no world template" : "does not have"),
                                 this);
            point->keepSavedEntry = true;
            continue;
        }
        if (!point->isUnlock) {
            // A creature saved on a slot that is still locked is not made, but its entry is marked
            // to be kept.
            point->keepSavedEntry = true;
            continue;
        }
        // The loop index addresses the record, so a slot is restored only if its own id is the
        // same number.
        if (point->id != int(i)) {
            engine::Log::Error(fmt::format("{}Slot {} of the base has id {}; its saved entry is left as it is", kTag, i,
                                           point->id),
                               this);
            continue;
        }
        // Read before placing: placing saves the slot with the current date.
        int savedMoney = data.moneysId[i];
        // A copy rather than a reference: placing overwrites the record's string, and the offline
        // income below still needs the old date.
        std::string savedDate = data.zumbrelsDate[i];
        // Set before the creature is made, so the waiting coins are back on the slot even if the
        // template proves unusable.
        point->SetMoney(savedMoney);
        engine::GameObject* go = world().Instantiate(definition->prefabInWorld, origin, engine::Quaternion{1, 0, 0, 0});
        ZumbrelInWorld* creature = go ? go->GetComponent<ZumbrelInWorld>() : nullptr;
        if (!creature) {
            engine::Log::Error(fmt::format("{}The world template of \"{}\" has no ZumbrelInWorld", kTag, savedId), this);
            point->keepSavedEntry = true;
            continue;
        }
        creature->Init(definition, realPlayer, point, false);
        point->SetZumbrel(creature, true);
        // Comes after placing and gets the old date, which the record no longer holds by then.
        CheckOwnerAndCalculateOfflineIncome(*point, *definition, int(i), savedDate);
    }
}

void ZumbrelManager::CheckOwnerAndCalculateOfflineIncome(ZumbrelPoint& zumbrelPoint, const Zumbrel& zumbrel,
                                                         int pointIndex, const std::string& savedDate) {
    const Base_Zumbrel* base = zumbrelPoint.mainBase.Get();
    // Only isHard creatures on the real player's base go further; for others the saved date is not
    // touched here.
    if (!base || !base->IsRealPlayerBase() || !zumbrel.isHard) return;
    if (pointIndex < 0 || size_t(pointIndex) >= YG::BaseData::kSlotCount) return;
    // An empty or unreadable date pays nothing, but the slot's date is still renewed below, so
    // counting starts from now.
    if (std::optional<double> seconds = savedDate.empty() ? std::nullopt : SecondsSince(savedDate)) {
        float hours = float(*seconds / 3600.0);
        // Rounded down to whole diamonds: 5400 s at 3 per hour is 1.5 * 3 = 4.5, which pays 4. A
        // saved date in the future gives a negative amount, which the next check ignores.
        int amount = int(std::floor(hours * float(zumbrel.incomeHardInHour)));
        if (amount > 0) {
            // Diamonds only: coins waiting on the slot (left by an earlier creature) stay there.
            foundation::ValueSystem_Zumbrel::AddBalance(amount, foundation::ValueType::Diamond);
            engine::Log::Info(fmt::format("Зумбрел {0} принёс {1} за {2:.2f} часов оффлайна", zumbrel.id, amount, hours),
                              this);
        }
    }
    // Renewed whether or not anything was paid, so the same time away is not counted again at the
    // next start.
    YG::YG2::saves.baseData.zumbrelsDate[size_t(pointIndex)] = LocalNowText();
}

}  // namespace zumbrel
