/*
 * Runs the rebirth panel and the rebirth itself. The saved level number is the source of truth:
 * Init looks it up in the list, keeps its position in `currentLevel` and rebuilds the cards from
 * that level. After that, each wallet event calls Check, which refreshes the cards, the money bar
 * and the button colour in place. RebirthAction empties the wallet and the base, pays the rewards,
 * then MoveToNextLevel stores the next number and goes back through Init. Creatures on the base
 * decide whether a rebirth is allowed; the money goal is only displayed.
 */
#include "zumbrel_mode/progression/Rebirth.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/save/YG2.h"
#include "foundation/texts/UTF_Zumbrel.h"
#include "zumbrel_mode/base/Base_Zumbrel.h"
#include "zumbrel_mode/base/ZumbrelPoint.h"
#include "zumbrel_mode/creatures/ZumbrelInWorld.h"
#include "zumbrel_mode/items/Inventory.h"
#include "zumbrel_mode/kit/ValueSystem_Zumbrel.h"
#include "zumbrel_mode/progression/RebirthCards.h"

namespace zumbrel {
namespace {

// A reference into the live save, so an assignment through it changes the game state at once but
// still needs SaveProgress.
YG::PlayerData& Saved() { return YG::YG2::saves.playerData; }

template <class View>
View* MakeCard(engine::World& world, const engine::Prefab& prefab, engine::Transform* parent) {
    // A missing prefab, a missing container or a card without the wanted view gives null, and the
    // callers then skip filling that card.
    if (!prefab || !parent) return nullptr;
    engine::GameObject* card = world.Instantiate(prefab, parent);
    return card ? card->GetComponent<View>() : nullptr;
}

}  // namespace

// The bounds test covers a `currentLevel` that no longer fits `levels`, as both are public. The
// pointer leads into the vector and holds only while that is left unchanged.
const RebirthLevel* Rebirth::CurrentLevel() const {
    return currentLevel && *currentLevel < levels.size() ? &levels[*currentLevel] : nullptr;
}

// Only the last entry is compared, which relies on the levels standing in rising order. With a
// last level of 5, a saved 5 is still being worked on and a saved 6 means done. An empty list is
// not "done".
bool Rebirth::AllLevelsDone() const { return !levels.empty() && levels.back().level < Saved().level_zumbrel; }

void Rebirth::ShowFinish(bool finished) {
    if (engine::GameObject* body = _defaultBody.Get()) body->SetActive(!finished);
    if (engine::GameObject* body = _finishBody.Get()) body->SetActive(finished);
}

void Rebirth::ClearChildren(const engine::Ref<engine::Transform>& container) {
    if (engine::Transform* at = container.Get())
        for (engine::Transform* child : at->children()) world().Destroy(child->gameObject());
}

void Rebirth::Start() {
    input_ = &world().GetSystem<engine::Input>();
    if (foundation::ValueSystem_Zumbrel* wallet = foundation::ValueSystem_Zumbrel::instance.Get()) {
        engine::Ref<Rebirth> self = this;
        // The callback holds a Ref, not `this`, so a balance event that comes after this component
        // is gone does nothing.
        walletConnection_ = wallet->balanceChecked.Subscribe([self] {
            if (Rebirth* rebirth = self.Get()) rebirth->Check();
        });
    }
    Init();
}

void Rebirth::OnDestroy() {
    if (foundation::ValueSystem_Zumbrel* wallet = foundation::ValueSystem_Zumbrel::instance.Get();
        wallet && walletConnection_)
        wallet->balanceChecked.Unsubscribe(walletConnection_);
    // Another Rebirth may have taken over `instance` in its Awake; that one must stay registered.
    if (instance.Get() == this) instance.Reset();
}

void Rebirth::Update() {
    if (input_ && input_->GetKeyDown(engine::KeyCode::M)) RebirthAction(true);
}

// ---- the panel --------------------------------------------------------------------------------------

void Rebirth::Init() {
    if (levels.empty()) {
        engine::Log::Error("[Rebirth] No rebirth levels; the panel stays empty", this);
        currentLevel.reset();
        return;
    }
    // Must come before the search: a finished save holds a number that no level has, and the
    // search would send the player back to the first level.
    if (AllLevelsDone()) {
        currentLevel.reset();
        ShowFinish(true);
        engine::Log::Info("Уровни закончились. Показываем финиш.", this);
        return;
    }
    // Matched by level number, not by position, so gaps in the numbering are fine: with levels 1,
    // 2 and 5, a saved 5 gives index 2.
    auto found = std::find_if(levels.begin(), levels.end(),
                              [](const RebirthLevel& l) { return l.level == Saved().level_zumbrel; });
    if (found == levels.end()) {
        engine::Log::Error("Уровень не найден! Назначаем первый.", this);
        found = levels.begin();
    }
    currentLevel = size_t(found - levels.begin());
    const RebirthLevel& level = *found;
    engine::Log::Info(fmt::format("Current level index: {0}, Level ID: {1}", *currentLevel, level.level), this);
    ShowFinish(false);

    // Init runs again after each rebirth, so the old cards must go first or the new ones would
    // pile up behind them.
    ClearChildren(_containerUnlockItems);
    ClearChildren(_containerRequirements);
    engine::Transform* rewards = _containerUnlockItems.Get();
    // The coin and lock cards are made even for an amount of 0; the floor card below appears only
    // when the level opens the floor.
    if (auto* card = MakeCard<OtherView>(world(), _giveMoneyView, rewards)) card->SetData(level.addMoney);
    if (auto* card = MakeCard<OtherView>(world(), _laserWallView, rewards)) card->SetData(level.addLaserWallTime);
    if (level.addNewFloor) MakeCard<OtherView>(world(), _2floorView, rewards);
    for (const ItemPtr& item : level.giveItem)
        if (item)
            if (auto* card = MakeCard<UnlockItemView>(world(), _unlockItemView, rewards)) card->SetData(item);
    ShowMoney();
    engine::Transform* requirements = _containerRequirements.Get();
    for (const ZumbrelPtr& z : level.needZumbrels)
        if (z)
            if (auto* card = MakeCard<RequirementView>(world(), _requirementView, requirements))
                card->SetData(z, CheckHasZumbrel(z));
}

void Rebirth::ShowMoney() {
    const RebirthLevel* level = CurrentLevel();
    if (!level) return;
    int32_t money = Saved().wallet.money;
    if (engine::Slider* slider = _needMoneySlider.Get()) {
        // A goal of 0 would leave the bar with an empty range, so its maximum is at least 1. The
        // text below still shows the real goal.
        slider->SetMaxValue(float(std::max(level->needMoney, 1)));
        slider->SetValueWithoutNotify(float(money));
    }
    if (engine::Text* text = _moneyStateView.Get())
        text->SetText("$ " + foundation::UTF_Zumbrel::AbbreviateNumber(money) + " / $ " +
                      foundation::UTF_Zumbrel::AbbreviateNumber(level->needMoney));
}

// Feeds the existing cards again instead of rebuilding them, as this runs on every balance event.
void Rebirth::Check() {
    engine::Transform* requirements = _containerRequirements.Get();
    if (!requirements) return;
    for (engine::Transform* child : requirements->children())
        if (RequirementView* card = child->gameObject()->GetComponent<RequirementView>(); card && card->zumbrel)
            card->SetData(card->zumbrel, CheckHasZumbrel(card->zumbrel));
    ShowMoney();
    // Only the colour changes here; the real gate is the test at the top of RebirthAction.
    if (engine::Image* button = _rebirthButton.Get()) button->color = CanRebirth() ? _canRebirth : _cantRebirth;
}

// ---- requirements -----------------------------------------------------------------------------------

bool Rebirth::CheckHasZumbrel(const ZumbrelPtr& requiredZumbrel) const {
    const Base_Zumbrel* base = playerBase.Get();
    if (!base || base->zumbrelPoints.empty()) return false;
    for (const engine::Ref<ZumbrelPoint>& ref : base->zumbrelPoints) {
        const ZumbrelPoint* point = ref.Get();
        const ZumbrelInWorld* creature = point ? point->zumbrelInWorld.Get() : nullptr;
        if (creature && creature->zumbrel == requiredZumbrel) return true;
    }
    return false;
}

bool Rebirth::CanRebirth() const {
    const RebirthLevel* level = CurrentLevel();
    if (!level) return false;
    // A level that needs no creatures passes at once, since all_of is true for an empty list.
    return std::all_of(level->needZumbrels.begin(), level->needZumbrels.end(),
                       [this](const ZumbrelPtr& z) { return !z || CheckHasZumbrel(z); });
}

// ---- the rebirth ------------------------------------------------------------------------------------

void Rebirth::RebirthAction(bool skipRequirements) {
    if (!skipRequirements && !CanRebirth()) return;
    // Everything below reaches the device as one write, when the hold goes.
    YG::YG2::SaveHold hold;
    // With no current level nothing is emptied or paid, but MoveToNextLevel below still runs and
    // decides what to show.
    if (const RebirthLevel* found = CurrentLevel()) {
        RebirthLevel level = *found;  // the panel is rebuilt below
        YG::PlayerData& data = Saved();
        // The wallet is emptied before the level's coins are added; the other order would wipe out
        // the gift.
        data.wallet.money = 0;
        // The wallet shows the emptied coins at once, whatever the level gives.
        if (foundation::ValueSystem_Zumbrel* wallet = foundation::ValueSystem_Zumbrel::instance.Get())
            wallet->UpdateBalance();
        ClearZumbrelPoints();
        if (level.addMoney > 0) foundation::ValueSystem_Zumbrel::AddBalance(level.addMoney, foundation::ValueType::Coin);
        // The bonus is added, not multiplied: a saved 2 with a level value of 1.5 becomes 3.5.
        // Values of 1 or less change nothing.
        if (level.multiplierMoney > 1) data.multiplierMoney += level.multiplierMoney;
        if (level.addNewFloor) {
            data.unlock2Floor = true;
            YG::YG2::SaveProgress();
            if (Base_Zumbrel* base = playerBase.Get()) base->Update2Floor();
        }
        // Adds to what earlier rebirths gave, so the lock grows from level to level.
        data.laserWallBlockTime += float(level.addLaserWallTime);
        // The inventory adds each id once and saves.
        Inventory* inventory = Inventory::instance.Get();
        for (const ItemPtr& item : level.giveItem) {
            if (!item) continue;
            if (inventory)
                inventory->AddItem(item->id);
            else
                engine::Log::Error("[Rebirth] The scene has no inventory; \"" + item->id + "\" is not given", this);
        }
    }
    MoveToNextLevel();
    YG::YG2::SaveProgress();
}

void Rebirth::ClearZumbrelPoints() {
    Base_Zumbrel* base = playerBase.Get();
    if (!base) return;
    for (const engine::Ref<ZumbrelPoint>& ref : base->zumbrelPoints)
        if (ZumbrelPoint* point = ref.Get(); point && point->HasZumbrel()) point->ClearPoint(true);
}

// Steps to the next position, with -1 standing for "no current level". With three levels, index 1
// moves to 2, and index 2 reaches 3, the list's size, which ends the track.
void Rebirth::MoveToNextLevel() {
    if (levels.empty()) return;
    long p = currentLevel ? long(*currentLevel) : -1;
    engine::Log::Info(fmt::format("Attempting to move from index: {0}", p), this);
    // Without this test a finished track, which has no current index, would step from -1 to 0 and
    // begin again.
    if (p == -1 && AllLevelsDone()) {
        engine::Log::Info("Уровни уже закончились!", this);
        ShowFinish(true);
        return;
    }
    if (size_t(p + 1) < levels.size()) {
        currentLevel = size_t(p + 1);
        ShowFinish(false);
        engine::Log::Info(fmt::format("Переход на уровень {0}", levels[*currentLevel].level), this);
    } else if (size_t(p + 1) == levels.size()) {
        currentLevel.reset();
        // One above the last number is the mark AllLevelsDone looks for. SaveLevel writes the same
        // value again, because no level is current by then.
        Saved().level_zumbrel = levels.back().level + 1;
        ShowFinish(true);
        engine::Log::Info("Вы перешли за последний уровень. Дальше уровней нет.", this);
    } else {
        engine::Log::Info("Уровни уже закончились!", this);
        ShowFinish(true);
    }
    // The save must come first: Init picks the level from the saved number and would otherwise
    // rebuild the panel for the old one.
    SaveLevel();
    Init();
}

// Needs a non-empty `levels`, since back() is read when no level is current; MoveToNextLevel
// returns early on an empty list.
void Rebirth::SaveLevel() {
    const RebirthLevel* level = CurrentLevel();
    Saved().level_zumbrel = level ? level->level : levels.back().level + 1;
    YG::YG2::SaveProgress();
    engine::Log::Info(fmt::format("Сохранён уровень {0}", Saved().level_zumbrel), this);
}

}  // namespace zumbrel
