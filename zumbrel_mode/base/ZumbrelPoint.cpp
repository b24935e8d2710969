/*
 * Keeps one slot of a base: the creature on it, the pile of coins it earns and the saved entry
 * that mirrors both. SetZumbrel and ClearPoint change the creature, Update grows the pile and
 * CollectAmount pays it out. Save copies the state into the save data, and SaveProgress is
 * requested after it for the real player's slots, so the data must be up to date by then. Slots of
 * other bases earn too but leave the save alone.
 */
#include "zumbrel_mode/base/ZumbrelPoint.h"

#include <exception>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/TextMesh3D.h"
#include "foundation/participant/Player_Zumbrel.h"
#include "foundation/save/YG2.h"
#include "foundation/wallets/WalletMath.h"
#include "foundation/texts/UTF_Zumbrel.h"
#include "zumbrel_mode/base/Base_Zumbrel.h"
#include "zumbrel_mode/base/LocalDateText.h"
#include "zumbrel_mode/creatures/ZumbrelInWorld.h"
#include "zumbrel_mode/kit/SessionInfo.h"
#include "zumbrel_mode/kit/StealRules.h"
#include "zumbrel_mode/kit/ValueSystem_Zumbrel.h"
#include "zumbrel_mode/progression/Rebirth.h"
#include "zumbrel_mode/progression/ZumbrelIndex.h"

namespace zumbrel {
namespace {

constexpr float kSeatHeight = 0.2f;  // metres a placed creature stands above its slot

// Checked before an id is used as an index into the saved arrays; the sign is tested first, as the
// cast would turn a negative id into a huge number.
bool InSaveRange(int id) { return id >= 0 && size_t(id) < YG::BaseData::kSlotCount; }

}  // namespace

bool ZumbrelPoint::HasZumbrel() const { return zumbrelInWorld.IsAlive(); }

bool ZumbrelPoint::IsRealPlayerSlot() const {
    const Base_Zumbrel* base = mainBase.Get();
    return base && base->IsRealPlayerBase();
}

// ---- placing and clearing ---------------------------------------------------------------------------

void ZumbrelPoint::SetZumbrel(ZumbrelInWorld* creature, bool isConnected) {
    zumbrelInWorld = creature;
    if (!creature) return;
    // A real creature now stands for the slot, so Save may overwrite the entry it was told to
    // keep.
    keepSavedEntry = false;
    Base_Zumbrel* base = mainBase.Get();
    creature->owner = base ? base->owner : engine::Ref<Player_Zumbrel>{};
    zumbrelConnected = isConnected;
    creature->isSteal = false;
    creature->ZumbrelHeadInfoState(true);
    if (!isConnected) return;

    engine::Transform* seat = transform();
    creature->transform()->SetParent(seat, true);
    creature->transform()->SetPositionAndRotation(seat->GetPosition() + engine::Vector3{0, kSeatHeight, 0},
                                                  seat->GetRotation());
    Save();
    if (!IsRealPlayerSlot()) return;
    // The real player's placings fill the collection and may meet a rebirth requirement.
    if (creature->zumbrel) ZumbrelIndex::AddMeme(creature->zumbrel->id);
    YG::YG2::SaveProgress();
    if (Rebirth* rebirth = Rebirth::instance.Get()) rebirth->Check();
}

// The reference is dropped at once, so HasZumbrel is false whenever the object itself goes. An
// object already being destroyed is not destroyed again; whenGone is logged instead.
void ZumbrelPoint::DestroyHeld(const char* whenGone) {
    ZumbrelInWorld* creature = zumbrelInWorld.Get();
    if (creature && !creature->gameObject()->isDestroying())
        world().Destroy(creature->gameObject());
    else
        engine::Log::Warning(whenGone, this);
    zumbrelInWorld.Reset();
    zumbrelConnected = false;
}

// The pile is left alone: coins earned by a removed creature stay on the slot and can still be
// collected. Save runs after the reference is reset, otherwise the old creature would be written
// back. With destroyZumbrel false the creature lives on and only the slot lets go of it.
void ZumbrelPoint::ClearPoint(bool destroyZumbrel) {
    try {
        if (!zumbrelInWorld) engine::Log::Warning("zumbrelInWorld is already null in ClearPoint", this);
        if (destroyZumbrel) DestroyHeld("zumbrelInWorld.gameObject is null");
        zumbrelInWorld.Reset();
        zumbrelConnected = false;
        UpdateBalanceViewVisibility();
        Save();
        if (IsRealPlayerSlot()) YG::YG2::SaveProgress();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Error in ClearPoint: ") + e.what(), this);
        zumbrelInWorld.Reset();
        zumbrelConnected = false;
        UpdateBalanceViewVisibility();
    }
}

// Unlike ClearPoint, this neither saves nor refreshes the balance text.
void ZumbrelPoint::SafeDestroyZumbrel() { DestroyHeld("Zumbrel gameObject is already destroyed or invalid"); }

// ---- income and collecting --------------------------------------------------------------------------

void ZumbrelPoint::Update() {
    ZumbrelInWorld* creature = zumbrelInWorld.Get();
    if (!creature || !zumbrelConnected) return;
    const Zumbrel* definition = creature->zumbrel.get();
    if (!definition) return;
    // Time counts only while a connected creature with a definition is here. A payment sets the
    // timer to zero, so a frame pays at most once and time beyond the interval is not carried
    // over.
    _timer += Time().deltaTime;
    if (_timer < _interval) return;
    // Diamond creatures pay for time away at the next start, never per second.
    if (definition->isHard) return;
    _timer = 0;

    if (IsRealPlayerSlot()) {
        // Widened before doubling: an income of 1500000000 doubled is 3000000000, more than 32
        // bits can hold with a sign.
        money = foundation::AddToBalance(money, int64_t(definition->income) * (SessionInfo::MoneyX2() ? 2 : 1));
    } else {
        money = foundation::AddToBalance(money, definition->income);
        // Bots never collect: their income counts towards their competition money at once.
        if (Base_Zumbrel* base = mainBase.Get())
            if (Player_Zumbrel* owner = base->owner.Get())
                owner->localMoney = foundation::AddToBalance(owner->localMoney, definition->income);
    }
    UpdateBalanceViewVisibility();
}

void ZumbrelPoint::SetMoney(int value) {
    money = value;
    UpdateBalanceViewVisibility();
}

// Doesn't ask who collects; CollectBalanceTrigger makes sure it is the real player on their own
// slot. The pile is zeroed before Save, so the coins can't return from the save after being paid.
void ZumbrelPoint::CollectAmount() {
    int amount = money;
    engine::Log::Info(fmt::format("[ZumbrelPoint] Collected {} coins from slot {}", amount, id), this);
    foundation::ValueSystem_Zumbrel::AddBalance(amount, foundation::ValueType::Coin);
    money = 0;
    bool real = IsRealPlayerSlot();
    if (HasZumbrel() && real && InSaveRange(id) && !StealRules::IsCompetition())
        YG::YG2::saves.baseData.zumbrelsDate[size_t(id)] = LocalNowText();
    Save();
    if (real) YG::YG2::SaveProgress();
}

void ZumbrelPoint::UpdateBalanceViewVisibility() {
    engine::TextMesh3D* view = _balanceView.Get();
    if (!view) return;
    bool shown = money > 0;
    view->gameObject()->SetActive(shown);
    if (shown) view->SetText("$" + foundation::UTF_Zumbrel::AbbreviateNumber(money));
}

// ---- saving -----------------------------------------------------------------------------------------

void ZumbrelPoint::Save() {
    if (StealRules::IsCompetition() || !IsRealPlayerSlot()) return;
    if (!InSaveRange(id)) {
        if (!idWarned_)
            engine::Log::Error(fmt::format("[ZumbrelPoint] Slot id {} is outside the saved slots 0..{}; it is not saved",
                                           id, YG::BaseData::kSlotCount - 1),
                               this);
        idWarned_ = true;
        return;
    }
    YG::BaseData& data = YG::YG2::saves.baseData;
    size_t i = size_t(id);
    const ZumbrelInWorld* creature = zumbrelInWorld.Get();
    // An empty slot told to keep its entry leaves id, date and pile as saved, so a creature that
    // is recorded but not standing here isn't wiped.
    if (!creature && keepSavedEntry) return;
    if (creature && creature->zumbrel) {
        data.zumbrelsId[i] = creature->zumbrel->id;
        data.zumbrelsDate[i] = LocalNowText();
    } else {
        data.zumbrelsId[i].clear();
        data.zumbrelsDate[i].clear();
    }
    // Saved for an empty slot too: after a creature that left 120 coins is removed, id and date
    // are blank and the 120 remain.
    data.moneysId[i] = money;
}

}  // namespace zumbrel
