/*
 * Changes the coin and win balances in the save record and shows the result. A credit goes through
 * Credit to the record, then to the icons, the counters, a sound and a save; a spend checks the
 * coins first and touches nothing when they fall short. The static calls look for the scene's
 * wallet in `instance`, which Awake sets, and hand over to the underscore methods. Icon flights
 * are decoration only: the balance has already changed before the first icon appears.
 */
#include "minigames/drevik/ValueSystem_Drevik.h"

#include <string>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/controls/IconFlight.h"
#include "foundation/controls/UiPoints.h"
#include "foundation/kit/Notices.h"
#include "foundation/save/YG2.h"
#include "foundation/texts/UTF_Zumbrel.h"
#include "foundation/wallets/WalletMath.h"

namespace minigames {

using foundation::ValueType;

// Integer division drops the remainder: 14 gives 2 icons and 54 gives 10, so the cap at 55
// continues without a jump. Zero and negative amounts also give one icon.
int ValueSystem_Drevik::IconCount(int32_t amount) {
    if (amount < 5) return 1;
    if (amount < 55) return amount / 5;
    return 10;
}

// The pointer leads straight into the live save record, so a write through it changes the balance
// at once but reaches storage only with the next save.
int32_t* ValueSystem_Drevik::BalanceField(ValueType type) {
    YG::PlayerData& p = YG::YG2::saves.playerData;
    if (type == ValueType::Coin) return &p.drevikBalance;
    if (type == ValueType::Win) return &p.winDrevikBalance;
    return nullptr;
}

void ValueSystem_Drevik::Credit(int32_t amount, ValueType type) {
    int32_t* field = BalanceField(type);
    int32_t before = 0;
    int32_t after = 0;
    // A type without a field leaves `before` and `after` at 0, and the line is still logged with
    // those zeros.
    if (field) {
        before = *field;
        *field = foundation::AddToBalance(*field, amount);
        after = *field;
    }
    engine::Log::Info(foundation::BalanceChangeLine(before, after, '+', amount));
}

void ValueSystem_Drevik::AddBalance(int32_t amount, ValueType type) {
    if (ValueSystem_Drevik* self = instance.Get()) {
        self->_AddBalance(amount, type);
        return;
    }
    engine::Log::Warning("[ValueSystem_Drevik] The scene holds no ValueSystem_Drevik; the record is credited without it");
    // With no component there are no counters or icons to refresh, so the record and the save are
    // all that is left to do.
    Credit(amount, type);
    YG::YG2::SaveProgress();
}

bool ValueSystem_Drevik::SubstractionBalance(int32_t amount, ValueType type) {
    if (ValueSystem_Drevik* self = instance.Get()) return self->_SubstractionBalance(amount, type);
    engine::Log::Error("[ValueSystem_Drevik] The scene holds no ValueSystem_Drevik; nothing is spent");
    return false;
}

void ValueSystem_Drevik::_AddBalance(int32_t amount, ValueType type) {
    Credit(amount, type);
    // Credit already ignores types without a field; the same test here keeps them from flying coin
    // icons, which FlyIcons would pick for any type but Win.
    if (BalanceField(type)) FlyIcons(IconCount(amount), type);
    UpdateBalance();
    foundation::Notices::PlaySound(foundation::InterfaceSound::GetMoney);
    YG::YG2::SaveProgress();
}

bool ValueSystem_Drevik::_SubstractionBalance(int32_t amount, ValueType type) {
    if (type != ValueType::Coin) return false;
    int32_t& coins = YG::YG2::saves.playerData.drevikBalance;
    // Having exactly the price is enough: 500 coins pay for 500. The test comes before any write,
    // so a refused spend leaves the record and the save as they were.
    if (coins < amount) {
        foundation::Notices::PlaySound(foundation::InterfaceSound::Error);
        return false;
    }
    // `coins` is a reference into the record, so the old value has to be copied before the next
    // line overwrites it for the log.
    int32_t before = coins;
    // The amount is widened to 64 bits before the minus sign, so the negation cannot overflow even
    // for the lowest 32-bit value.
    coins = foundation::AddToBalance(coins, -int64_t(amount));
    YG::YG2::SaveProgress();
    engine::Log::Info(foundation::BalanceChangeLine(before, coins, '-', amount), this);
    UpdateBalance();
    foundation::Notices::PlaySound(foundation::InterfaceSound::Buy);
    return true;
}

void ValueSystem_Drevik::UpdateBalance() {
    const YG::PlayerData& p = YG::YG2::saves.playerData;
    if (engine::Text* t = _balanceView.Get()) t->SetText(foundation::UTF_Zumbrel::AbbreviateNumber(p.drevikBalance));
    if (engine::Text* t = _winsView.Get()) t->SetText(std::to_string(p.winDrevikBalance));
}

// ---- icon flights ---------------------------------------------------------------------------------

void ValueSystem_Drevik::FlyIcons(int count, ValueType type) {
    const engine::Prefab& prefab = type == ValueType::Win ? winPrefab : coinPrefab;
    engine::Ref<engine::RectTransform> target = type == ValueType::Win ? targetPositionWin : targetPositionCoin;
    // A missing prefab, area or target skips only the show; the caller goes on to the counters,
    // the sound and the save.
    if (!prefab || !spawnArea || !target) return;
    // The delayed calls can outlive this component, so they hold a Ref and check it instead of
    // capturing `this`.
    engine::Ref<ValueSystem_Drevik> self = this;
    for (int i = 0; i < count; ++i) {
        // The first icon appears at once and icon i follows after i * spawnDelay: with 0.2
        // seconds, ten icons start between 0 and 1.8 seconds.
        if (i == 0) {
            SpawnIcon(prefab, target);
            continue;
        }
        // Real time: the icons keep coming while the game is paused.
        engine::Tween::DelayedCall(spawnDelay * float(i), [self, type, target] {
            // The prefab is chosen again from the live wallet, because the local `prefab` is a
            // reference to a member that may be gone by now.
            if (ValueSystem_Drevik* wallet = self.Get())
                wallet->SpawnIcon(type == ValueType::Win ? wallet->winPrefab : wallet->coinPrefab, target);
        });
    }
}

void ValueSystem_Drevik::SpawnIcon(const engine::Prefab& prefab, engine::Ref<engine::RectTransform> target) {
    engine::RectTransform* area = spawnArea.Get();
    engine::RectTransform* goal = target.Get();
    // Checked again although FlyIcons did so, since a delayed icon may come after the area or the
    // counter has been destroyed.
    if (!area || !goal || !prefab) return;
    engine::GameObject* icon = world().Instantiate(prefab, area->transform());
    if (!icon) return;
    engine::RectTransform* rect = icon->GetComponent<engine::RectTransform>();
    if (!rect) rect = icon->AddComponent<engine::RectTransform>();

    // The icon is placed at its random start before the flight is launched, because the flight is
    // given only the goal and moves the icon from where it stands.
    engine::Vector2 start = foundation::RandomPointInRect(area->rect());
    rect->SetAnchoredPosition(foundation::AnchoredPositionAt(*rect, start));
    const engine::Canvas* c = canvas.Get();
    foundation::FlyIcon(*rect, goal->transform()->GetPosition(), c ? c->worldCamera.Get() : nullptr,
                        {moveDuration, pullBackDistance, pullBackDuration});
}

}  // namespace minigames
