// DailyReward: the hub's seven-day reward track. When the hub loads (or the player picks a gender)
// and today's reward is unclaimed, the page "DailyReward" opens with today's card and, on days 1
// to 5, a preview of the next one. A claim pays the day's reward, marks the day and keeps the
// claim time; the next day becomes current on the first load 24 hours of the platform clock
// (YG2::ServerTime, wall-clock milliseconds) after a claim. The track runs once.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/texts/LanguageDirectory.h"
#include "hub_character/Neighbours.h"

namespace engine {
class Transform;
class World;
}  // namespace engine

namespace hub {

class DailyRewardView;

class DailyReward final : public engine::Behaviour, public IDailyReward {
public:
    static constexpr int kDays = 7;
    static constexpr int64_t kDayMs = 86'400'000;
    static constexpr int kLastPreviewDay = 5;   // previews are shown for indices up to this
    static constexpr int kDayTwoClothEntry = 4; // the catalogue entry day 2 gives
    static constexpr int kDayFourCard = 3;      // the card day 4 gives three of
    static constexpr const char* kPageName = "DailyReward";

    // The scene's instance, set when its object is created.
    inline static engine::Ref<DailyReward> instance;

    // Card templates, made under the parent they are given.
    using ViewPrefab = std::function<DailyRewardView*(engine::World&, engine::Transform* parent)>;
    ViewPrefab _todayDay;
    ViewPrefab _tomorrowDay;
    engine::Ref<engine::Transform> _container;
    std::array<std::string, kDays> _dayRewardsIcons;
    std::array<foundation::LanguageDirectory, kDays> _amountsNew;

    int64_t lastRewardTime = 0;
    int currentDay = 0;
    int nextDay = 0;

    // Builds the page; at hub start for a chosen gender, else when the gender is chosen.
    void Initialization() override;
    void CheckRewards();
    bool CanAcceptReward(int dayIndex) const;
    // Pays day `dayNumber` (1 to 7), marks it and keeps the time, saves and closes the pages.
    void ClaimReward(int dayNumber);

    void Awake() override { instance = this; }
    void Start() override;

private:
    DailyRewardView* MakeCard(const ViewPrefab& prefab, int dayIndex);
};

}  // namespace hub
