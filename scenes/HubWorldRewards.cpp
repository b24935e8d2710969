/*
 * Builds the daily-reward page as a hidden panel plus a separate DailyReward object that holds
 * everything needed to fill it. No card exists after the build: DailyReward receives two
 * factories, and calling one with a parent makes today's or tomorrow's card through MakeDayCard
 * and hands back its view. The icons and amount texts of all the days are stored on the same
 * object, so a fresh card starts with a white icon and an empty amount.
 */
#include "scenes/HubWorldRewards.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/kit/Page.h"
#include "foundation/texts/TextCatalog.h"
#include "hub_world/rewards/DailyReward.h"
#include "hub_world/rewards/DailyRewardView.h"
#include "scenes/prefabs/UiElements.h"

namespace scenes {
namespace {

using engine::Color;
using engine::Vector2;
using ui::Placement;

// The two cards fit side by side: today's covers x from -160 to 160 and tomorrow's from 220 to
// 540, inside the panel's edge at 550.
const Vector2 kPanelSize{1100, 620};
const Vector2 kCardSize{320, 400};
const Vector2 kTodayAt{0, 60};       // from the panel's centre; the claim button lands mid-screen
const Vector2 kTomorrowAt{380, 60};
const Vector2 kClaimSize{240, 80};
const Color kTodayColor{0.25f, 0.42f, 0.3f, 1};
const Color kTomorrowColor{0.25f, 0.27f, 0.36f, 1};
// The icon of each day's reward.
const char* const kDayIcons[hub::DailyReward::kDays] = {"coin", "diamond", "win", "win", "coin", "win", "diamond"};

// Builds one card under the given parent and wires its parts into the view that sits on the card
// itself. The flag picks the name, place, colour and heading, and decides whether there is a claim
// button.
hub::DailyRewardView* MakeDayCard(engine::World& world, engine::Transform* parent, bool today,
                                  const foundation::TextCatalog& texts) {
    engine::Image* card = ui::MakeImage(world, today ? "TodayCard" : "TomorrowCard", parent,
                                        Placement::At({0.5f, 0.5f}, kCardSize, today ? kTodayAt : kTomorrowAt),
                                        today ? kTodayColor : kTomorrowColor);
    auto* view = card->gameObject()->AddComponent<hub::DailyRewardView>();
    ui::MakeText(world, "When", card->transform(), Placement::At({0.5f, 1}, {300, 50}, {0, -36}),
                 ui::Localized(texts, today ? "dailyToday" : "dailyTomorrow"), 34);
    view->mainRewardIcon = ui::MakeImage(world, "Icon", card->transform(), Placement::At({0.5f, 1}, {110, 110}, {0, -130}),
                                         Color::White());
    view->amountView = ui::MakeText(world, "Amount", card->transform(), Placement::At({0.5f, 0.5f}, {300, 70}, {0, 20}), "", 26);
    // Only the claim button takes the pointer: the page lies over the middle of the screen, and
    // the buttons of the world round the player stay usable under it.
    for (engine::Graphic* g : card->gameObject()->GetComponentsInChildren<engine::Graphic>(true)) g->raycastTarget = false;
    // The button has to come after the loop above, which would otherwise switch off its
    // raycastTarget as well. Its offset cancels the card's own: 60 up and 60 down puts it at the
    // panel's centre.
    if (today) {
        engine::Button* claim = ui::MakeButton(world, "DailyClaim", card->transform(),
                                               Placement::At({0.5f, 0.5f}, kClaimSize, {0, -kTodayAt.y}),
                                               ui::Localized(texts, "dailyClaim"), 36);
        view->button = claim;
        view->_offObjectWithAccept.emplace_back(claim->gameObject());
    }
    return view;
}

}  // namespace

hub::DailyReward* BuildHubDailyReward(engine::World& world, const HubSceneKit& kit) {
    const foundation::TextCatalog texts = foundation::TextCatalog::LoadResource("texts/hub_world");
    // A panel without a backdrop: the controls around it stay usable while it is open.
    engine::Image* panel = ui::MakeImage(world, "DailyRewardPage", kit.pagesRoot, Placement::At({0.5f, 0.5f}, kPanelSize),
                                         ui::Palette::kPanel);
    panel->raycastTarget = false;
    panel->gameObject()->AddComponent<foundation::Page>()->pageName = hub::DailyReward::kPageName;
    engine::Text* title = ui::MakeText(world, "Title", panel->transform(), Placement::At({0.5f, 1}, {kPanelSize.x - 80, 80}, {0, -50}),
                                       ui::Localized(texts, "dailyTitle"), 48);
    title->bold = true;
    title->raycastTarget = false;
    engine::RectTransform* cards = ui::MakeRect(world, "Cards", panel->transform(), Placement::Fill());

    // This object has no parent, so hiding the panel does not switch it off with the page.
    auto* reward = world.CreateGameObject("DailyReward")->AddComponent<hub::DailyReward>();
    reward->_container = cards->transform();
    // The catalogue is captured by copy because both factories outlive this function's local one.
    reward->_todayDay = [texts](engine::World& w, engine::Transform* parent) { return MakeDayCard(w, parent, true, texts); };
    reward->_tomorrowDay = [texts](engine::World& w, engine::Transform* parent) { return MakeDayCard(w, parent, false, texts); };
    for (int i = 0; i < hub::DailyReward::kDays; ++i) {
        // Index 0 is day 1 and reads the text "dailyDay1". If kDays grew without new icons, the
        // tail of kDayIcons would be null pointers.
        reward->_dayRewardsIcons[size_t(i)] = kDayIcons[i];
        reward->_amountsNew[size_t(i)] = texts.Get("dailyDay" + std::to_string(i + 1));
    }
    panel->gameObject()->SetActive(false);
    return reward;
}

}  // namespace scenes
