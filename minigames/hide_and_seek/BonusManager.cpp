/*
 * Buys, spends and times the player's bonuses. An id picks both an entry of bonusList and a count
 * in the saved inventory, so buying and using go through one range check before they touch coins
 * or counts, then save and rewrite the labels. Using a bonus hands it to AddBouns, which either
 * refreshes a live view or builds one and turns the effect on. The one-second routine counts the
 * views down and turns an effect off when its view runs out.
 */
#include "minigames/hide_and_seek/BonusManager.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "foundation/kit/UISound.h"
#include "foundation/save/YG2.h"
#include "foundation/texts/TextLanguage.h"
#include "foundation/wallets/ValueSystem.h"
#include "hub_character/Player.h"
#include "hub_character/PlayerController.h"
#include "hub_character/PlayerMovement.h"
#include "hub_character/PlayersManager.h"
#include "minigames/hide_and_seek/BonusView.h"
#include "minigames/hide_and_seek/HSCore.h"

namespace minigames {

void BonusManager::Start() {
    StartCoroutine(RepeatEveryNSeconds(TICK_SECONDS));
    UpdateBonusInventory();
}

void BonusManager::OnDestroy() {
    // Cleared only while it still points here, so a manager that has taken the place since keeps
    // it.
    if (instance.Get() == this) instance = {};
}

int* BonusManager::OwnedSlot(int id, const char* action) {
    auto& inventory = YG::YG2::saves.bonusInventory.inventory;
    // The id must fit both lists, since callers index bonusList with it after this check: with 3
    // bonuses and 2 saved slots, id 2 is turned down.
    if (id < 0 || id >= int(inventory.size()) || id >= int(bonusList.size())) {
        engine::Log::Warning(fmt::format("[BonusManager] {}: bonus {} is not offered here (bonuses {}, saved slots {})",
                                         action, id, bonusList.size(), inventory.size()),
                             this);
        return nullptr;
    }
    return &inventory[size_t(id)];
}

void BonusManager::UpdateBonusInventory() {
    const auto& inventory = YG::YG2::saves.bonusInventory.inventory;
    // Stops at the shorter list, so labels beyond the saved slots keep their text.
    for (size_t i = 0; i < bonusAmountView.size() && i < inventory.size(); ++i)
        if (engine::Text* label = bonusAmountView[i].Get()) label->SetText(fmt::format("x{}", inventory[i]));
}

void BonusManager::BuyBonus(int id) {
    int* owned = OwnedSlot(id, "Buy");
    if (!owned) return;
    // Payment comes after the slot check and before the count, so an unknown id costs nothing and
    // a refused payment adds nothing.
    if (!foundation::ValueSystem::SubstractionBalance(bonusList[size_t(id)].price, foundation::ValueType::Coin)) return;
    ++*owned;
    YG::YG2::SaveProgress();
    UpdateBonusInventory();
}

void BonusManager::UseBonus(int id) {
    const HSCore* game = HSCore::manager.Get();
    if (!game || !game->isStart) return;
    int* owned = OwnedSlot(id, "Use");
    if (!owned || *owned <= 0) return;
    AddBouns(bonusList[size_t(id)]);
    --*owned;
    YG::YG2::SaveProgress();
    UpdateBonusInventory();
}

void BonusManager::AddBouns(const Bonus& bonus) {
    // A bonus type has one view: a second use sets the time back to full instead of adding to it,
    // so 4 s left of a 10 s bonus become 10, not 14. The effect is already on and is left as it
    // is.
    for (const engine::Ref<BonusView>& ref : existingBonuses) {
        if (BonusView* view = ref.Get(); view && view->bonus.bonusType == bonus.bonusType) {
            view->remainingTime = bonus.timeAction;
            return;
        }
    }
    engine::GameObject* copy = bonusViewTemplate ? world().Instantiate(bonusViewTemplate, _storage.Get()) : nullptr;
    BonusView* view = copy ? copy->GetComponent<BonusView>() : nullptr;
    if (!view) {
        engine::Log::Error("[BonusManager] The bonus view template builds no BonusView", this);
        return;
    }
    view->SetData(bonus);
    view->UpdateView();
    existingBonuses.emplace_back(view);
    BonusHolder(bonus, true);
}

void BonusManager::BonusHolder(const Bonus& bonus, bool active) {
    // An empty player or a missing component skips the speed or jump change, yet the message is
    // still logged.
    hub::Player* player = realPlayer.Get();
    switch (bonus.bonusType) {
        case BonusType::SpeedX2:
            if (hub::PlayerMovement* movement = player ? player->playerMovement.Get() : nullptr) {
                if (active)
                    movement->SetSpeedX2();
                else
                    movement->SetDefaultSpeed();
            }
            break;
        case BonusType::DoubleJump:
            if (hub::PlayerController* controller = player ? player->playerController.Get() : nullptr)
                controller->defaultJumpCount = active ? 2 : 1;
            break;
        case BonusType::ObviousDust: hub::PlayersManager::ObviousDust(active); break;
    }
    engine::Log::Info(active ? ReceivedText(bonus) : EndedText(bonus), this);
}

void BonusManager::Tick(float seconds) {
    // Runs from the back, because erasing entry i shifts only entries already visited.
    for (size_t i = existingBonuses.size(); i-- > 0;) {
        BonusView* view = existingBonuses[i].Get();
        if (!view) {
            existingBonuses.erase(existingBonuses.begin() + std::ptrdiff_t(i));
            continue;
        }
        view->remainingTime -= seconds;
        view->UpdateView();
        if (view->remainingTime <= 0) {
            // Copied before Destroy, as BonusHolder still needs the type and name after the view
            // has been given up.
            const Bonus ended = view->bonus;
            existingBonuses.erase(existingBonuses.begin() + std::ptrdiff_t(i));
            world().Destroy(view->gameObject());
            BonusHolder(ended, false);
        }
    }
}

engine::Routine BonusManager::RepeatEveryNSeconds(float n) {
    for (;;) {
        Tick(n);
        co_await engine::WaitForSeconds(n);
    }
}

void BonusManager::OpenShop(bool state) {
    engine::GameObject* page = _shopPage.Get();
    if (!page) return;
    // The pop plays on a change only; opening an open page stays silent.
    if (state != page->activeSelf())
        if (foundation::UISound* sound = foundation::UISound::manager.Get()) sound->PlayPop(true);
    page->SetActive(state);
}

std::string BonusManager::ReceivedText(const Bonus& bonus) {
    switch (foundation::DeviceTextLanguage()) {
        case foundation::TextLanguage::Russian: return "Вы получили " + bonus.bonusName.ru;
        case foundation::TextLanguage::Turkish: return "Sen aldin " + bonus.bonusName.tr;
        case foundation::TextLanguage::English: break;
    }
    return "You received " + bonus.bonusName.en;
}

std::string BonusManager::EndedText(const Bonus& bonus) {
    switch (foundation::DeviceTextLanguage()) {
        case foundation::TextLanguage::Russian: return bonus.bonusName.ru + " закончился";
        case foundation::TextLanguage::Turkish: return bonus.bonusName.tr + " bitiyordu";
        case foundation::TextLanguage::English: break;
    }
    return bonus.bonusName.en + " ended";
}

}  // namespace minigames
