/*
 * Runs a reward button from countdown to payout. Once PlaytimeReward exists, a coroutine refreshes
 * the display every half second, and that refresh is also what sets _isUnlocked. ClaimReward needs
 * that flag and an id not yet in the world's claimed set, which the buttons of the world share; it
 * then records the claim, hides the button and calls Grant.
 */
#include "services/rewards/TimeReward.h"

#include <cmath>
#include <set>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/kit/NotificationManager.h"
#include "foundation/kit/PlaytimeReward.h"
#include "foundation/save/YG2.h"
#include "foundation/texts/UTF.h"
#include "foundation/wallets/ValueSystem.h"

namespace services {
namespace {

constexpr float REFRESH_SECONDS = 0.5f;
constexpr engine::Color kLockedTint{0, 0, 1, 1};
constexpr engine::Color kUnlockedTint{0, 1, 0, 1};

const foundation::LanguageDirectory kBonusNotice{
    "Вы получили набор бонусов для мини-игры: Прятки!",
    "You have received a set of bonuses for the mini-game: Hide and Seek!",
    "Mini oyun icin bir dizi bonus aldiiniz: Saklambac!"};
const foundation::LanguageDirectory kUpgradeNotice{
    "Вы получили набор улучшения для мини-игры: Киллер!",
    "You have received a set of upgrades for the mini-game: Killer!",
    "Mini oyun icin bir yukseltme kiti aldiniz: Katil!"};

// The rewards claimed in this run, in every scene; a new world is a new run.
class ClaimedTimeRewards final : public engine::WorldSystem {
public:
    using WorldSystem::WorldSystem;
    // Holds reward ids, not buttons, so two buttons with the same rewardId share one claim.
    std::set<int> claimedRewards;
};

// Changes only the first three slots, in memory; saving is left to the caller.
void AddBonusSlots(int each) {
    auto& inventory = YG::YG2::saves.bonusInventory.inventory;
    for (size_t i = 0; i < 3; ++i) inventory[i] += each;
}

void Notify(const foundation::LanguageDirectory& text) {
    // Without a PlaytimeReward the notice still goes out, with an empty string as its second
    // argument.
    const foundation::PlaytimeReward* playtime = foundation::PlaytimeReward::Instance().Get();
    foundation::NotificationManager::SetNotification(foundation::UTF::ReadLanguageDirectory(text),
                                                     playtime ? playtime->notificationReward : std::string(),
                                                     foundation::MessageType::Default);
}

}  // namespace

std::string TimeReward::TimeLeftText(float seconds) {
    // Negative input becomes 0 and fractions are cut: 3725.9 gives 3725, so h = 1, m = 62 % 60 =
    // 2, s = 5 and the text is "01:02:05"; 59.9 gives "00:59".
    const auto whole = int64_t(std::max(0.0f, seconds));
    const int64_t h = whole / 3600, m = whole / 60 % 60, s = whole % 60;
    return h > 0 ? fmt::format("{:02}:{:02}:{:02}", h, m, s) : fmt::format("{:02}:{:02}", m, s);
}

bool TimeReward::IsClaimed(const engine::World& world, int id) {
    const auto* claimed = world.FindSystem<ClaimedTimeRewards>();
    // No system yet means nothing has been claimed; ClaimReward gets it through GetSystem at the
    // first claim.
    return claimed && claimed->claimedRewards.count(id) > 0;
}

void TimeReward::Start() { StartCoroutine(WaitForPlaytime()); }

engine::Routine TimeReward::WaitForPlaytime() {
    co_await engine::WaitUntil([] { return bool(foundation::PlaytimeReward::Instance()); });
    _isInitialized = true;
    if (IsClaimed(world(), rewardId)) {
        if (engine::GameObject* button = _button.Get()) button->SetActive(false);
        co_return;
    }
    // Stopping the stored routine first keeps one refresh loop at a time.
    StopCoroutine(_updateRoutine);
    _updateRoutine = StartCoroutine(RefreshRoutine());
}

void TimeReward::OnEnable() {
    // Before initialization nothing starts here, because WaitForPlaytime starts the loop itself.
    if (_isInitialized && !IsClaimed(world(), rewardId)) {
        StopCoroutine(_updateRoutine);
        _updateRoutine = StartCoroutine(RefreshRoutine());
    }
}

void TimeReward::OnDisable() {
    StopCoroutine(_updateRoutine);
    _updateRoutine = {};
}

engine::Routine TimeReward::RefreshRoutine() {
    while (true) {
        RefreshDisplay();
        co_await engine::WaitForSeconds(REFRESH_SECONDS);
    }
}

void TimeReward::RefreshDisplay() {
    const foundation::PlaytimeReward* playtime = foundation::PlaytimeReward::Instance().Get();
    if (!playtime) return;
    const float left = float(unlockTime) - playtime->globalTimer;
    engine::Text* text = displayText.Get();
    engine::Image* image = _buttonImage.Get();
    // With unlockTime 300 and a timer of 299.5, 0.5 s is left and the button shows "00:00" while
    // still locked; at 300 it unlocks. _isUnlocked is not set back to false afterwards.
    if (left <= 0) {
        _isUnlocked = true;
        if (text) text->SetText(kClaimText);
        if (image) image->color = kUnlockedTint;
    } else {
        if (text) text->SetText(TimeLeftText(left));
        if (image) image->color = kLockedTint;
    }
}

void TimeReward::Accept() {
    if (_button) ClaimReward();
}

void TimeReward::ClaimReward() {
    if (!_isUnlocked || IsClaimed(world(), rewardId)) return;
    // The claim is stored before the payout, so a repeated press finds it and pays nothing.
    world().GetSystem<ClaimedTimeRewards>().claimedRewards.insert(rewardId);
    if (engine::GameObject* button = _button.Get()) button->SetActive(false);
    Grant();
}

void TimeReward::Grant() {
    using foundation::ValueSystem;
    using foundation::ValueType;
    switch (rewardId) {
        case 0: ValueSystem::AddBalance(1000, ValueType::Coin); break;
        case 1:
            AddBonusSlots(3);
            // AddBonusSlots touches only memory and no wallet call follows in this case, so the
            // record is saved here.
            YG::YG2::SaveProgress();
            Notify(kBonusNotice);
            break;
        case 2:
            ValueSystem::AddBalance(1, ValueType::AdvancedUpgradeBox);
            Notify(kUpgradeNotice);
            break;
        case 3: ValueSystem::AddBalance(3000, ValueType::Coin); break;
        case 4: ValueSystem::AddBalance(15, ValueType::Diamond); break;
        case 5:
            // The slots reach the device with the wallet's saves; a save asked for within 0.5 s of
            // the last is deferred, not dropped, so the record carries all three.
            AddBonusSlots(10);
            ValueSystem::AddBalance(5, ValueType::DefaultUpgradeBox);
            ValueSystem::AddBalance(3000, ValueType::Coin);
            Notify(kBonusNotice);
            break;
        default: break;
    }
}

}  // namespace services
