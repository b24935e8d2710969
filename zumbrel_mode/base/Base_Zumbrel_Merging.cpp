// Base_Zumbrel's merging: three mutants of one rarity into a super mutant, or every creature of
// the highest rarity held five times or more into one mutant of the next rarity. The removals
// follow one another 0.1 s apart with a puff, the new creature comes 0.5 s after the last one.
//
// A merge first makes sure it has something to give, so a merge never takes creatures for nothing;
// only one runs at a time; and the device never sees it halfway: its saves are held until the new
// creature stands on its slot, and leaving the scene, pausing or quitting finishes it at once.
#include <array>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "foundation/participant/Player_Zumbrel.h"
#include "foundation/save/YG2.h"
#include "zumbrel_mode/base/Base_Zumbrel.h"
#include "zumbrel_mode/base/MergeCompletion.h"
#include "zumbrel_mode/base/ZumbrelPoint.h"
#include "zumbrel_mode/creatures/Carry.h"
#include "zumbrel_mode/creatures/ZumbrelInWorld.h"
#include "zumbrel_mode/creatures/ZumbrelManager.h"

namespace zumbrel {
namespace {

constexpr int SUPER_MUTANT_COUNT = 3;  // mutants of one rarity that make a super mutant
constexpr int MUTANT_COUNT = 5;        // creatures of one rarity that make a mutant

// Returned by reference when a rarity has no list, so it needs static lifetime; a local empty
// vector would leave the caller with a dangling reference.
const std::vector<ZumbrelPtr> kNoMutants;

// Null for a null point, an empty slot or a creature without a definition, so callers can scan the
// slots with a single test. The raw pointer is good only while the creature on the slot keeps its
// definition.
const Zumbrel* DefinitionOn(const ZumbrelPoint* point) {
    const ZumbrelInWorld* creature = point ? point->zumbrelInWorld.Get() : nullptr;
    return creature ? creature->zumbrel.get() : nullptr;
}

bool IsMutant(const Zumbrel& z) { return z.mutation == ZumbrelMutation::Mutant; }

// Guards every use of a rarity as an array index: a value outside 0..kRareTypeCount-1 is left out
// of the counts and lists instead of writing past their end.
bool ValidRarity(RareType rarity) { return int(rarity) >= 0 && int(rarity) < kRareTypeCount; }

// Creatures held per rarity: all of them, or only those of kind Mutant.
std::array<int, kRareTypeCount> CountByRarity(const std::vector<engine::Ref<ZumbrelPoint>>& points, bool mutantsOnly) {
    std::array<int, kRareTypeCount> counts{};
    for (const engine::Ref<ZumbrelPoint>& ref : points) {
        const Zumbrel* z = DefinitionOn(ref.Get());
        if (z && ValidRarity(z->rare) && (!mutantsOnly || IsMutant(*z))) ++counts[size_t(z->rare)];
    }
    return counts;
}

// The highest rarity held at least `needed` times; none when no rarity is.
std::optional<RareType> HighestWith(const std::array<int, kRareTypeCount>& counts, int needed) {
    for (int i = kRareTypeCount - 1; i >= 0; --i)
        if (counts[size_t(i)] >= needed) return RareType(i);
    return std::nullopt;
}

// Empties the hands of whoever carries `creature` off its slot, so they read empty at once.
void EmptyThiefHands(ZumbrelInWorld& creature) {
    for (engine::Transform* at = creature.transform()->GetParent(); at; at = at->GetParent())
        if (Carry* hands = at->gameObject()->GetComponent<Carry>()) {
            if (hands->stealZumbrelInWorld.Get() == &creature) hands->Forget();
            return;
        }
}

}  // namespace

// ---- rules ------------------------------------------------------------------------------------------

RareType Base_Zumbrel::GetNextRarity(RareType rarity) {
    switch (rarity) {
        case RareType::Common: return RareType::Uncommon;
        case RareType::Uncommon: return RareType::Rare;
        case RareType::Rare: return RareType::Mythical;
        case RareType::Mythical: return RareType::Legendary;
        case RareType::Legendary: return RareType::Legendary;
    }
    return RareType::Common;
}

RareType Base_Zumbrel::GetMutationResultRarity(RareType rarity) const {
    if (rarity == RareType::Legendary) engine::Log::Info("Достигнута максимальная редкость Legendary", this);
    return GetNextRarity(rarity);
}

// The reference points into this base's own lists, which InitializeMutantArrays clears and
// refills; don't keep it across that call.
const std::vector<ZumbrelPtr>& Base_Zumbrel::GetMutantsByRarity(RareType rarity) const {
    switch (rarity) {
        case RareType::Common: return commonMutants;
        case RareType::Uncommon: return uncommonMutants;
        case RareType::Rare: return rareMutants;
        case RareType::Mythical: return mythicalMutants;
        case RareType::Legendary: return legendaryMutants;
    }
    return kNoMutants;
}

// Takes the rarity being given up, not the one wanted: for Rare it returns mythicalMutants, for
// Legendary legendaryMutants itself.
const std::vector<ZumbrelPtr>& Base_Zumbrel::GetSuitableMutants(RareType rarity) const {
    return GetMutantsByRarity(GetNextRarity(rarity));
}

// Tells whether a higher step exists, which is why Legendary is refused outright. The merge itself
// doesn't ask this: five Legendary creatures still merge, as GetSuitableMutants gives them the
// Legendary list.
bool Base_Zumbrel::CanMutateFromRarity(RareType rarity) const {
    return rarity != RareType::Legendary && !GetSuitableMutants(rarity).empty();
}

// Only kind Mutant counts here; super mutants and ordinary creatures don't, and the three must
// share one rarity: two Rare and one Common mutant are not enough.
bool Base_Zumbrel::CheckForMutants() const {
    return HighestWith(CountByRarity(zumbrelPoints, true), SUPER_MUTANT_COUNT).has_value();
}

// Counts every kind together, so three ordinary creatures and two mutants of the same rarity
// already make five.
bool Base_Zumbrel::CheckForMeme() const {
    return HighestWith(CountByRarity(zumbrelPoints, false), MUTANT_COUNT).has_value();
}

// Weighted draw: each entry owns a stretch of 0..total as long as its spawnChance, and the first
// running sum to reach r wins. With chances 10, 30 and 60 and r = 35 the sums go 10, 40, so the
// second is returned. When the chances add up to nothing, the pick ignores the weights. Callers
// must handle null, which an empty list gives.
ZumbrelPtr Base_Zumbrel::GetRandomMutantFromList(const std::vector<ZumbrelPtr>& list) {
    if (list.empty()) return nullptr;
    int64_t total = 0;
    for (const ZumbrelPtr& z : list)
        if (z) total += z->spawnChance;
    engine::Random& random = engine::Random::Shared();
    if (total > 0) {
        float r = random.Range(0.0f, float(total));
        int64_t running = 0;
        for (const ZumbrelPtr& z : list) {
            if (!z) continue;
            running += z->spawnChance;
            if (float(running) >= r) return z;
        }
    }
    return list[size_t(random.Range(0, int(list.size())))];
}

// Built anew from the manager at each call, unlike the per-rarity mutant lists, so it doesn't
// depend on InitializeMutantArrays. Without a manager it is empty, which makes
// CheckForMemeCombinations refuse the merge.
std::vector<ZumbrelPtr> Base_Zumbrel::SuperMutantsOf(RareType rarity) const {
    std::vector<ZumbrelPtr> out;
    if (const ZumbrelManager* manager = ZumbrelManager::instance.Get())
        for (const ZumbrelPtr& z : manager->Mutants_Zumbrels)
            if (z && z->rare == rarity && z->mutation == ZumbrelMutation::SuperMutants) out.push_back(z);
    return out;
}

// Sorts the manager's mutants into one list per rarity. It has to run before a five-creature merge
// can start, because CheckForMemeCombinations refuses when the list of the next rarity is empty.
// Clearing first lets it run again without doubling entries; without a manager the lists stay
// empty.
void Base_Zumbrel::InitializeMutantArrays() {
    for (auto* list : {&commonMutants, &uncommonMutants, &rareMutants, &mythicalMutants, &legendaryMutants})
        list->clear();
    const ZumbrelManager* manager = ZumbrelManager::instance.Get();
    if (!manager) {
        engine::Log::Error("Mutants_Zumbrels is null!", this);
        return;
    }
    // Indexed by the numeric value of RareType, so the order here must follow the enum's; a swap
    // would file mutants under the wrong rarity without any error.
    std::array<std::vector<ZumbrelPtr>*, kRareTypeCount> lists = {&commonMutants, &uncommonMutants, &rareMutants,
                                                                   &mythicalMutants, &legendaryMutants};
    for (const ZumbrelPtr& z : manager->Mutants_Zumbrels)
        if (z && IsMutant(*z) && ValidRarity(z->rare)) lists[size_t(z->rare)]->push_back(z);
    // Built after the lists are filled, since CanMutateFromRarity looks into them.
    std::string chain;
    for (int i = 0; i < kRareTypeCount; ++i)
        chain += fmt::format("{}{}: {}", i ? ", " : "", RareTypeName(RareType(i)),
                             CanMutateFromRarity(RareType(i)) ? "→" : "конец");
    engine::Log::Info("Цепочка мутаций: " + chain, this);
    engine::Log::Info(fmt::format("Мутанты по редкости: Common {}, Uncommon {}, Rare {}, Mythical {}, Legendary {}",
                                  commonMutants.size(), uncommonMutants.size(), rareMutants.size(),
                                  mythicalMutants.size(), legendaryMutants.size()),
                      this);
}

// ---- the merge --------------------------------------------------------------------------------------

void Base_Zumbrel::ActivateMutation() {
    if (merge_) {
        engine::Log::Info("Мутация уже идёт: нажатие пропущено", this);
        return;
    }
    if (CheckForMutants()) {
        engine::Log::Info("Активирована мутация: 3 мутанта → супер мутант", this);
    } else if (CheckForMeme()) {
        engine::Log::Info("Активирована мутация: 5 мемов → мутант", this);
    } else {
        engine::Log::Info("Нет условий для мутации", this);
        return;
    }
    CheckForMemeCombinations();
}

// Three mutants take precedence over five creatures whatever the rarities: three Common mutants
// beside five Rare creatures start the super mutant merge at Common. Each refusal returns before
// merge_ is set, so the slots are still untouched. A missing super mutant ends the attempt; the
// five-creature merge is not tried in its place.
void Base_Zumbrel::CheckForMemeCombinations() {
    if (merge_) return;
    bool superMutant = false;
    std::optional<RareType> rarity = HighestWith(CountByRarity(zumbrelPoints, true), SUPER_MUTANT_COUNT);
    if (rarity) {
        superMutant = true;
        if (SuperMutantsOf(*rarity).empty()) {
            engine::Log::Error(fmt::format("Нет супер мутантов с редкостью {0}!", RareTypeName(*rarity)), this);
            return;
        }
    } else if ((rarity = HighestWith(CountByRarity(zumbrelPoints, false), MUTANT_COUNT))) {
        if (GetSuitableMutants(*rarity).empty()) {
            engine::Log::Error(fmt::format("Нет мутантов для редкости {0}", RareTypeName(GetNextRarity(*rarity))), this);
            return;
        }
    } else {
        engine::Log::Info("Не найдено групп для мутации (ни 5 мемов, ни 3 мутанта)", this);
        return;
    }
    // The result is dropped: the call is made for the system itself, whose OnSceneUnloading
    // finishes a merge still running when the scene goes.
    world().GetSystem<MergeCompletion>();
    // All of the state is filled in before the coroutine starts, because MergeRoutine and
    // NextMergeSlot read the kind and rarity from merge_. From here until merge_.reset() a further
    // request is turned away.
    merge_.emplace();
    merge_->superMutant = superMutant;
    merge_->rarity = *rarity;
    merge_->hold.emplace();
    merge_->routine = StartCoroutine(MergeRoutine());
}

// Searches from the first slot at every call instead of keeping a list, so a slot emptied in the
// meantime is passed over and a matching creature that arrives while removals go on is taken too.
// A super mutant merge stops after three: of four Rare mutants one stays. The other merge has no
// limit: seven Rare creatures all go, mutants among them.
ZumbrelPoint* Base_Zumbrel::NextMergeSlot() const {
    if (!merge_ || (merge_->superMutant && merge_->removed >= SUPER_MUTANT_COUNT)) return nullptr;
    for (const engine::Ref<ZumbrelPoint>& ref : zumbrelPoints) {
        ZumbrelPoint* point = ref.Get();
        const Zumbrel* z = DefinitionOn(point);
        if (z && z->rare == merge_->rarity && (!merge_->superMutant || IsMutant(*z))) return point;
    }
    return nullptr;
}

// Needs a running merge, as it counts into merge_->removed, the number that ends a super mutant
// merge. The puff is optional and its absence doesn't stop the removal.
void Base_Zumbrel::RemoveForMerge(ZumbrelPoint& point) {
    if (const ZumbrelManager* manager = ZumbrelManager::instance.Get(); manager && manager->poofParticle) {
        engine::Vector3 at = point.transform()->GetPosition() + engine::Vector3{0, POOF_HEIGHT, 0};
        if (engine::GameObject* poof = world().Instantiate(manager->poofParticle, at, engine::Quaternion{1, 0, 0, 0}))
            world().Destroy(poof, POOF_SECONDS);
    }
    // Before ClearPoint, while the creature still exists and its parents still lead to the
    // carrier.
    if (ZumbrelInWorld* creature = point.zumbrelInWorld.Get()) EmptyThiefHands(*creature);
    // Also drops the slot's reference at once, which is what makes the next NextMergeSlot call
    // move on to another creature.
    point.ClearPoint(true);
    ++merge_->removed;
}

// The step wait follows the last removal as well, so the new creature appears after one step plus
// the result wait. CompleteMergeNow may stop the routine at either wait; what remains to be done
// can be read from the slots and merge_, not from locals here.
engine::Routine Base_Zumbrel::MergeRoutine() {
    while (ZumbrelPoint* point = NextMergeSlot()) {
        RemoveForMerge(*point);
        co_await engine::WaitForSeconds(MERGE_STEP_SECONDS);
    }
    co_await engine::WaitForSeconds(MERGE_RESULT_SECONDS);
    FinishMerge(false);
}

// Call it once per merge and only while merge_ is set, since it is read without a test. The new
// creature is placed before the reset so that its slot is saved under the same hold as the
// removals, and the flush comes last because the hold would still be in force earlier.
void Base_Zumbrel::FinishMerge(bool flushNow) {
    if (merge_->superMutant)
        SpawnSuperMutant(merge_->rarity);
    else
        SpawnMutantMeme(merge_->rarity);
    merge_.reset();  // lets the held saves go
    if (flushNow) YG::YG2::FlushPendingSave();
}

// Does the rest of the merge in one go, without waits. With no merge running it returns at once,
// so pause, quit and scene unload can follow one another without a second creature being made.
void Base_Zumbrel::CompleteMergeNow() {
    if (!merge_) return;
    // Stopped first: if the routine woke later, it would reach FinishMerge with merge_ already
    // empty.
    if (merge_->routine) StopCoroutine(merge_->routine);
    while (ZumbrelPoint* point = NextMergeSlot()) RemoveForMerge(*point);
    FinishMerge(true);
}

// Init hands the creature its definition before SetZumbrel seats it, because SetZumbrel saves the
// slot and adds to the collection from that definition. Returns null when nothing could be placed.
ZumbrelInWorld* Base_Zumbrel::PlaceOn(ZumbrelPoint& point, const ZumbrelPtr& definition) {
    if (!definition || !definition->prefabInWorld) {
        engine::Log::Error(fmt::format("[Base_Zumbrel] \"{}\" has no world template; nothing is placed",
                                       definition ? definition->id : "(none)"),
                           this);
        return nullptr;
    }
    engine::GameObject* go =
        world().Instantiate(definition->prefabInWorld, point.transform()->GetPosition(), engine::Quaternion{1, 0, 0, 0});
    ZumbrelInWorld* creature = go ? go->GetComponent<ZumbrelInWorld>() : nullptr;
    if (!creature) return nullptr;
    creature->Init(definition, owner.Get(), &point, false);
    point.SetZumbrel(creature, true);
    return creature;
}

// Every candidate is equally likely here; spawnChance plays no part, unlike in SpawnMutantMeme.
// The new creature keeps the rarity of the three mutants given up.
void Base_Zumbrel::SpawnSuperMutant(RareType rarity) {
    std::vector<ZumbrelPtr> candidates = SuperMutantsOf(rarity);
    if (candidates.empty()) {
        engine::Log::Error(fmt::format("Нет супер мутантов с редкостью {0}!", RareTypeName(rarity)), this);
        return;
    }
    ZumbrelPtr pick = candidates[size_t(engine::Random::Shared().Range(0, int(candidates.size())))];
    ZumbrelPoint* point = GetFreeZumbrelPoint();
    if (!point) return;
    PlaceOn(*point, pick);
    YG::YG2::MetricaSend("Create_SuperMutant");
}

// targetRarity is the rarity that was given up, not the result: for Rare, next is Mythical and the
// candidates come from mythicalMutants, drawn by spawnChance. The slot is looked for only now,
// after the removals have freed some.
void Base_Zumbrel::SpawnMutantMeme(RareType targetRarity) {
    RareType next = GetMutationResultRarity(targetRarity);
    engine::Log::Info(fmt::format("Мутация: {0} → {1}", RareTypeName(targetRarity), RareTypeName(next)), this);
    const std::vector<ZumbrelPtr>& candidates = GetSuitableMutants(targetRarity);
    if (candidates.empty()) {
        engine::Log::Error(fmt::format("Нет мутантов для редкости {0}", RareTypeName(next)), this);
        return;
    }
    ZumbrelPtr pick = GetRandomMutantFromList(candidates);
    ZumbrelPoint* point = GetFreeZumbrelPoint();
    if (!point) {
        engine::Log::Info("Нет свободных точек для мутанта", this);
        return;
    }
    if (pick) PlaceOn(*point, pick);
    YG::YG2::MetricaSend("Create_Mutant");
}

// ---- interruptions ----------------------------------------------------------------------------------

void Base_Zumbrel::OnApplicationPause(bool paused) {
    if (paused) CompleteMergeNow();
}

void Base_Zumbrel::OnApplicationQuit() { CompleteMergeNow(); }

// ---- diagnostics ------------------------------------------------------------------------------------

RareType Base_Zumbrel::GetCurrentCombinationRarity() {
    for (const engine::Ref<ZumbrelPoint>& ref : zumbrelPoints)
        if (const Zumbrel* z = DefinitionOn(ref.Get()))
            engine::Log::Info(fmt::format("Мем: {} ({}, {})", z->id, RareTypeName(z->rare), int(z->mutation)), this);
    std::array<int, kRareTypeCount> counts = CountByRarity(zumbrelPoints, false);
    for (int i = 0; i < kRareTypeCount; ++i)
        if (counts[size_t(i)] > 0)
            engine::Log::Info(fmt::format("Группа {}: {}", RareTypeName(RareType(i)), counts[size_t(i)]), this);
    if (std::optional<RareType> rarity = HighestWith(counts, MUTANT_COUNT)) return *rarity;
    engine::Log::Error("Не найдено групп из 5+ мемов одинаковой редкости!", this);
    return RareType::Common;
}

// Looks at rarity alone, so a super mutant of that rarity is enough for true; it doesn't promise
// that an entry of kind Mutant exists.
bool Base_Zumbrel::CheckMutantMemeAvailability(RareType rarity) const {
    const ZumbrelManager* manager = ZumbrelManager::instance.Get();
    if (!manager) {
        engine::Log::Warning("Mutants_Zumbrels list is null!", this);
        return false;
    }
    for (const ZumbrelPtr& z : manager->Mutants_Zumbrels)
        if (z && z->rare == rarity) return true;
    engine::Log::Warning(fmt::format("No mutant memes found with rarity: {0}", RareTypeName(rarity)), this);
    return false;
}

// Draws by spawnChance over the mutants of all rarities together, leaving super mutants out. Null
// when there are none or no manager exists.
ZumbrelPtr Base_Zumbrel::GetRandomMutantMeme() {
    YG::YG2::MetricaSend("create_mutation");
    std::vector<ZumbrelPtr> mutants;
    if (const ZumbrelManager* manager = ZumbrelManager::instance.Get())
        for (const ZumbrelPtr& z : manager->Mutants_Zumbrels)
            if (z && IsMutant(*z)) mutants.push_back(z);
    if (mutants.empty()) {
        engine::Log::Error("Нет доступных обычных мутантов для спавна!", this);
        return nullptr;
    }
    return GetRandomMutantFromList(mutants);
}

// Changes nothing on the base. Without a group of five it reports from Common, the fallback of
// GetCurrentCombinationRarity, with Uncommon as the target.
void Base_Zumbrel::DebugMutationInfo() {
    RareType current = GetCurrentCombinationRarity();
    RareType target = GetNextRarity(current);
    engine::Log::Info(fmt::format("Текущая редкость: {}, целевая: {}, цепочка продолжается: {}, мутантов целевой: {}",
                                  RareTypeName(current), RareTypeName(target), CanMutateFromRarity(current),
                                  GetMutantsByRarity(target).size()),
                      this);
}

}  // namespace zumbrel
