/*
 * Runs a seven-slot reward track from the saved player data. Initialization reads the stored day
 * and time, lets CheckRewards move on by at most one day, rebuilds the cards and opens the page
 * only if the resulting day is unclaimed. A card's button leads to ClaimReward, which pays, marks
 * the slot and saves. Day indices are 0-based inside, while ClaimReward takes 1 to 7. An advanced
 * day lives in currentDay alone until a claim writes it to the record.
 */
#include "hub_world/rewards/DailyReward.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "foundation/kit/PageManager.h"
#include "foundation/save/YG2.h"
#include "foundation/targets/CardTargets.h"
#include "foundation/targets/RewardTargets.h"
#include "foundation/texts/UTF.h"
#include "foundation/wallets/ValueSystem.h"
#include "hub_character/Player.h"
#include "hub_character/PlayersManager.h"
#include "hub_world/rewards/DailyRewardView.h"

namespace hub {

// Any gender value other than these two leaves the page unbuilt until Initialization is called
// from elsewhere.
void DailyReward::Start() {
    YG::Gender gender = YG::YG2::saves.playerData.gender;
    if (gender == YG::Gender::Man || gender == YG::Gender::Women) Initialization();
}

bool DailyReward::CanAcceptReward(int dayIndex) const {
    const auto& given = YG::YG2::saves.playerData.rewardGiveDays;
    return dayIndex == currentDay && dayIndex >= 0 && dayIndex < kDays && !given[size_t(dayIndex)];
}

// currentDay must already be in range, since it indexes the flags unchecked; Initialization sees
// to that. One call moves one day however long the absence: index 2 claimed three days ago becomes
// 3, not 5. An unclaimed day stays current. Index 6 wraps to 0, and if that flag is set
// Initialization shows nothing.
void DailyReward::CheckRewards() {
    const auto& given = YG::YG2::saves.playerData.rewardGiveDays;
    int64_t passed = YG::YG2::ServerTime() - lastRewardTime;
    if (passed >= kDayMs && given[size_t(currentDay)]) {
        YG::YG2::SaveProgress();
        currentDay = (currentDay + 1) % kDays;
    }
}

// Returns null without a template. An index outside 0 to 6 gives an empty icon and amount and a
// card that cannot be claimed.
DailyRewardView* DailyReward::MakeCard(const ViewPrefab& prefab, int dayIndex) {
    engine::Transform* parent = _container.Get() ? _container.Get() : transform();
    DailyRewardView* view = prefab ? prefab(world(), parent) : nullptr;
    if (!view) return nullptr;
    const auto& given = YG::YG2::saves.playerData.rewardGiveDays;
    bool claimed = dayIndex >= 0 && dayIndex < kDays && given[size_t(dayIndex)];
    std::string icon = dayIndex >= 0 && dayIndex < kDays ? _dayRewardsIcons[size_t(dayIndex)] : std::string();
    std::string amount =
        dayIndex >= 0 && dayIndex < kDays ? foundation::UTF::ReadLanguageDirectory(_amountsNew[size_t(dayIndex)]) : std::string();
    view->UpdateView(CanAcceptReward(dayIndex), claimed, dayIndex, icon, amount);
    return view;
}

void DailyReward::Initialization() {
    const YG::PlayerData& record = YG::YG2::saves.playerData;
    lastRewardTime = record.lastRewardTime;
    if (record.currentDay < 0 || record.currentDay >= kDays) {
        // A broken record: no day to show; the stored value is kept as it is.
        engine::Log::Error(fmt::format("[DailyReward] The saved day {} is not one of the {} days; no reward is offered",
                                       record.currentDay, kDays),
                           this);
        return;
    }
    currentDay = record.currentDay;
    CheckRewards();
    // Old cards go first so that a rebuild does not double them; counting down keeps the remaining
    // indices valid even if a child leaves the list at once.
    if (engine::Transform* container = _container.Get())
        for (int i = container->childCount(); i-- > 0;) world().Destroy(container->GetChild(i)->gameObject());
    if (record.rewardGiveDays[size_t(currentDay)]) return;
    nextDay += currentDay + 1;
    engine::Log::Info(fmt::format("День: {} | Amounts: {}", currentDay, currentDay - 1), this);
    MakeCard(_todayDay, currentDay);
    foundation::PageManager::OpenPageByName(kPageName);
    // With nextDay starting at 0, currentDay 4 previews index 5, while currentDay 5 gives 6 and no
    // preview. The preview's button stays off because CanAcceptReward accepts only currentDay.
    if (nextDay <= kLastPreviewDay) MakeCard(_tomorrowDay, nextDay);
}

void DailyReward::ClaimReward(int dayNumber) {
    if (dayNumber < 1 || dayNumber > kDays) {
        engine::Log::Error(fmt::format("[DailyReward] There is no day {} to claim", dayNumber), this);
        return;
    }
    using foundation::ValueSystem;
    using foundation::ValueType;
    switch (dayNumber) {
        case 1: ValueSystem::AddBalance(2000, ValueType::Coin); break;
        case 2: {
            auto* clothes = services::FindInScene<services::IClothManager>(world());
            // A missing cloth manager gives -1, handled like a negative catalogue id: the cloth is
            // skipped, the coins and diamonds are still paid.
            int cloth = clothes ? clothes->CatalogueClothId(kDayTwoClothEntry) : -1;
            if (cloth >= 0)
                clothes->AddCloth(cloth, PlayersManager::instance && PlayersManager::instance->realPlayer);
            else
                engine::Log::Warning("[DailyReward] No cloth catalogue entry for day 2; its cloth is skipped", this);
            ValueSystem::AddBalance(5000, ValueType::Coin);
            ValueSystem::AddBalance(25, ValueType::Diamond);
            break;
        }
        case 3: ValueSystem::AddBalance(1, ValueType::DefaultUpgradeBox); break;
        case 4:
            for (int i = 0; i < 3; ++i) services::GrantCard(world(), kDayFourCard);
            break;
        case 5: ValueSystem::AddBalance(2500, ValueType::Coin); break;
        case 6: ValueSystem::AddBalance(1, ValueType::AdvancedUpgradeBox); break;
        case 7: ValueSystem::AddBalance(10, ValueType::Diamond); break;
    }
    YG::PlayerData& record = YG::YG2::saves.playerData;
    // The mark, the time and the day enter the record before SaveProgress, so one save holds them
    // together; CheckRewards measures the next 24 hours from this time.
    record.rewardGiveDays[size_t(dayNumber - 1)] = true;
    lastRewardTime = YG::YG2::ServerTime();
    record.lastRewardTime = lastRewardTime;
    record.currentDay = currentDay;
    YG::YG2::SaveProgress();
    foundation::PageManager::CloseAllPages();
}

}  // namespace hub
