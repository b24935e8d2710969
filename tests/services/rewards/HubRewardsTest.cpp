/*
 * Runs the hub's presents, timed rewards and review prompts against the real save record and coin
 * wallet, and reads the outcome from the record, the log and the buttons. The record is static, so
 * a new world also starts it afresh, and the tests that walk a table do this for each row. A
 * present's button merely asks for a rewarded ad, which a fake notes down; the payout is a
 * separate call with the present's id. Timed rewards compare their unlock time with a playtime
 * counter that the tests set by hand. The review prompts are driven through the facade's event and
 * flag.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/ReviewFacade.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/kit/PlaytimeReward.h"
#include "foundation/save/YG2.h"
#include "foundation/targets/RewardTargets.h"
#include "foundation/wallets/ValueSystem.h"
#include "services/rewards/PresentsManager_default.h"
#include "services/rewards/ReviewManager.h"
#include "services/rewards/ReviewYG.h"
#include "services/rewards/TimeReward.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using services::PresentsManager_default;
using services::PresentsView_Default;
using services::TimeReward;
using YG::YG2;

namespace {

// The rewarded-ad service as the presents see it: the ids they ask for.
class FakeRewardedAd final : public Behaviour, public services::IRewardedAd {
public:
    // Must be set before a present's button is pressed, since MyRewardAdvShow writes through it.
    // The vector belongs to the fixture and so outlives the world this object lives in.
    std::vector<std::string>* requests = nullptr;
    void SetStealEgg(services::IEgg*) override {}
    void SetStealZumbrel(services::IUIEquipZone*) override {}
    void MyRewardAdvShow(const std::string& id) override { requests->push_back(id); }
};

// A fresh record, the hub wallet and the requests of the presents recorded.
class HubRewardsTest : public ::testing::Test {
protected:
    void SetUp() override { Fresh(); }
    // A new world (a new run) with a fresh record and the hub wallet.
    void Fresh() {
        world_ = std::make_unique<testing_support::TestWorld>();
        // The record is started before the wallet is added, so the wallet does not meet the
        // balance of an earlier run.
        YG2::StartUp(tw().world());
        tw()->CreateGameObject("ValueSystem")->AddComponent<foundation::ValueSystem>();
        tw()->CreateGameObject("RewardedAD")->AddComponent<FakeRewardedAd>()->requests = &requests;
    }

    // A chain of `count` presents, the first unlocked.
    PresentsManager_default* Chain(int count) {
        auto* chain = tw()->CreateGameObject("Presents")->AddComponent<PresentsManager_default>();
        for (int i = 0; i < count; ++i) {
            GameObject* go = tw()->CreateGameObject("Present" + std::to_string(i));
            auto* view = go->AddComponent<PresentsView_Default>();
            // The id equals the position in allPresents, which lets a test use the same number for
            // GetPresent and for View.
            view->id = i;
            view->rewardId = "freeDefault_" + std::to_string(i);
            view->_button = go->AddComponent<Button>();
            view->_lockedOverlay = tw()->CreateGameObject("Lock" + std::to_string(i));
            // Unlocking hides the overlay, so it has to come after the overlay is assigned.
            if (i == 0) view->Unlock();
            chain->allPresents.push_back(view);
        }
        // The frame comes after the wiring, so the chain and its presents go through it with their
        // fields filled in.
        tw().Frames(1);
        return chain;
    }
    PresentsView_Default* View(PresentsManager_default* chain, int i) {
        // The list holds references to a more general type. The cast holds because Chain fills it
        // with PresentsView_Default objects only.
        return static_cast<PresentsView_Default*>(chain->allPresents[size_t(i)].Get());
    }

    testing_support::TestWorld& tw() { return *world_; }

    std::unique_ptr<testing_support::TestWorld> world_;
    std::vector<std::string> requests;
};

TEST_F(HubRewardsTest, AGrantedPresentPaysItsCoinsGoesGreyAndUnlocksTheNext) {
    struct Row {
        int chain, id, coins;
        const char* line;
    };
    // The first present of four pays 5000 and the last 15000, which also logs that the chain is
    // complete. In a chain of six, id 4 is a valid position without a price: it pays 0 and logs
    // the id, yet still goes grey and unlocks present 5.
    const Row rows[] = {
        {4, 0, 5000, nullptr},
        {4, 3, 15000, "All presents unlocked! Last id: 3"},
        {6, 4, 0, "Unknown present id: 4"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        Fresh();
        PresentsManager_default* chain = Chain(row.chain);
        const int before = YG2::saves.playerData.balance;
        chain->GetPresent(row.id);
        EXPECT_EQ(YG2::saves.playerData.balance - before, row.coins);
        EXPECT_FALSE(View(chain, row.id)->_button->interactable);
        // The last present of a chain has no successor to look at.
        if (row.id + 1 < row.chain) {
            EXPECT_TRUE(View(chain, row.id + 1)->isUnlock);
            EXPECT_FALSE(View(chain, row.id + 1)->_lockedOverlay->activeSelf());
        }
        if (row.line) {
            EXPECT_TRUE(tw().log().Contains(row.line)) << tw().log().Dump();
        }
    }
}

TEST_F(HubRewardsTest, ABadIdChangesNothingAndALockedPresentAsksForNothing) {
    PresentsManager_default* chain = Chain(4);
    const int before = YG2::saves.playerData.balance;
    // -1 and 4 lie just outside the ids 0 to 3 of this chain. Each is refused with an error of its
    // own, and present 0 stays ready to press.
    chain->GetPresent(-1);
    chain->GetPresent(4);
    EXPECT_EQ(YG2::saves.playerData.balance, before);
    EXPECT_EQ(tw().log().Count(LogLevel::Error, "Invalid present id: "), 2);
    EXPECT_TRUE(View(chain, 0)->_button->interactable);

    // A press on a locked present sends no request. On an unlocked one it sends the rewardId and
    // pays nothing itself.
    View(chain, 1)->_button->Press();
    EXPECT_TRUE(requests.empty());
    View(chain, 0)->_button->Press();
    EXPECT_EQ(requests, std::vector<std::string>{"freeDefault_0"});
}

class TimeRewardTest : public HubRewardsTest {
protected:
    void SetUp() override {
        HubRewardsTest::SetUp();
        MakePlaytime();
    }
    // Separate from SetUp because Fresh throws the world away together with its objects; a test
    // that calls Fresh must call this too, or `playtime` would point into the old world.
    void MakePlaytime() {
        playtime = tw()->CreateGameObject("PlaytimeReward")->AddComponent<foundation::PlaytimeReward>();
    }
    // Inside this fixture the name hides engine::Button and means this helper.
    TimeReward* Button(int id, int unlockTime) {
        GameObject* go = tw()->CreateGameObject("TimeReward" + std::to_string(id));
        auto* reward = go->AddComponent<TimeReward>();
        reward->rewardId = id;
        reward->unlockTime = unlockTime;
        // The button is the same object that carries the reward, so hiding the button deactivates
        // the reward's object as well.
        reward->_button = go;
        reward->displayText = tw()->CreateGameObject("Text")->AddComponent<Text>();
        reward->_buttonImage = go->AddComponent<Image>();
        return reward;
    }
    foundation::PlaytimeReward* playtime = nullptr;
};

TEST_F(TimeRewardTest, TheTimeLeftIsCutToWholeSecondsAndTurnsIntoClaim) {
    struct Row {
        int unlockTime;
        float played;
        const char* text;
        bool unlocked;
    };
    // With 299.6 of 300 s played, 0.4 s remain: the text is cut to 00:00 although the reward is
    // still locked. At exactly 300 it opens. 4000 s are 1 h, 6 min and 40 s, and the hours appear
    // only when there are some.
    const Row rows[] = {{300, 299.6f, "00:00", false}, {300, 300, "Claim!", true}, {4000, 0, "01:06:40", false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        Fresh();
        MakePlaytime();
        TimeReward* reward = Button(0, row.unlockTime);
        tw().Frames(1);
        // Set after the frame and followed by a refresh by hand, so no further playtime slips in
        // between the value and the text.
        playtime->globalTimer = row.played;
        reward->RefreshDisplay();
        EXPECT_EQ(reward->displayText->text(), row.text);
        EXPECT_EQ(reward->_buttonImage->color, row.unlocked ? Color(0, 1, 0, 1) : Color(0, 0, 1, 1));
        EXPECT_EQ(reward->isUnlocked(), row.unlocked);
    }
}

TEST_F(TimeRewardTest, EachIdPaysOncePerRunInEveryScene) {
    TimeReward* coins = Button(0, 60);
    TimeReward* unknown = Button(6, 60);
    tw().Frames(1);
    // Hardly any playtime has passed against the 60 s needed, so the balance stays at the 500 a
    // new record starts with.
    coins->ClaimReward();
    EXPECT_EQ(YG2::saves.playerData.balance, 500) << "locked";
    playtime->globalTimer = 60;
    // No refresh is called by hand here; the reward must notice the new playtime by itself within
    // 0.6 s.
    tw().Step(0.6f);
    coins->ClaimReward();
    // The second claim adds nothing: 500 + 1000 = 1500. Id 6 has no payout, but claiming it hides
    // its button all the same.
    coins->ClaimReward();
    unknown->ClaimReward();
    EXPECT_EQ(YG2::saves.playerData.balance, 1500);
    EXPECT_FALSE(coins->_button->activeSelf());
    EXPECT_FALSE(unknown->_button->activeSelf());

    // The same id in the next scene: hidden from the start.
    tw()->RegisterScene(3, "Next", [](World& w) { w.CreateGameObject("PlaytimeReward"); });
    tw()->LoadScene(3);
    tw().Frames(1);
    // This is a new component that was never claimed itself, so the claim must be remembered by id
    // outside the component and survive the scene load.
    TimeReward* again = Button(0, 60);
    tw().Frames(2);
    EXPECT_FALSE(again->_button->activeSelf());
}

TEST_F(TimeRewardTest, TheBonusAndBoxRewardsAllReachTheRecord) {
    playtime->globalTimer = 10;
    TimeReward* r1 = Button(1, 0);
    TimeReward* r2 = Button(2, 0);
    TimeReward* r5 = Button(5, 0);
    tw().Frames(1);
    for (TimeReward* r : {r1, r2, r5}) {
        // An unlock time of 0 is already reached, but the refresh is what opens the reward, so it
        // precedes the claim.
        r->RefreshDisplay();
        r->ClaimReward();
    }
    const auto& bonus = YG2::saves.bonusInventory.inventory;
    EXPECT_EQ(bonus, (std::array<int32_t, 4>{18, 18, 18, 0}));
    EXPECT_EQ(YG2::saves.killer.advancedUpgradeBox, 1);
    EXPECT_EQ(YG2::saves.killer.defaultUpgradeBox, 5);
    // The starting 500 plus 3000 coins from the three rewards together.
    EXPECT_EQ(YG2::saves.playerData.balance, 3500);

    tw().Step(1);  // the deferred save goes out
    // The checks above read the record in memory; these read the text that was written to the
    // device.
    const std::string stored = tw().prefs().GetString("YG2_SavesData");
    EXPECT_NE(stored.find("\"defaultUpgradeBox\": 5"), std::string::npos) << stored;
    EXPECT_NE(stored.find("18"), std::string::npos);
    EXPECT_NE(stored.find("\"balance\": 3500"), std::string::npos);
}

// Clothes of the hub, as the review reward sees them.
class FakeClothes final : public Behaviour, public services::IClothManager {
public:
    std::vector<int> owned;
    bool HasCloth(int id) const override { return std::find(owned.begin(), owned.end(), id) != owned.end(); }
    void AddCloth(int id, bool equip) override {
        if (!HasCloth(id)) owned.push_back(id);
        // Fails the running test if the review reward asks for the cloth to be put on as well as
        // given.
        EXPECT_FALSE(equip);
    }
};

TEST_F(HubRewardsTest, ASentReviewPaysEachPromptAndHidesItEitherWay) {
    struct Row {
        const char* name;
        bool sent;
        bool clothes;
        bool ownsCloth;
        int diamonds;  // both prompts together
        bool warning;
    };
    // Diamonds depend only on whether the review was sent. A cloth already owned is not added
    // twice, and a scene without clothes still pays the 20 but logs a warning.
    const Row rows[] = {
        {"not sent", false, true, false, 0, false},
        {"sent", true, true, false, 20, false},
        {"sent, cloth owned", true, true, true, 20, false},
        {"sent, no clothes", true, false, false, 20, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Fresh();
        FakeClothes* clothes = nullptr;
        if (row.clothes) {
            clothes = tw()->CreateGameObject("Clothes")->AddComponent<FakeClothes>();
            if (row.ownsCloth) clothes->owned = {4};
        }
        auto* hub = tw()->CreateGameObject("ReviewManager")->AddComponent<services::ReviewManager>();
        auto* yg = tw()->CreateGameObject("ReviewYG")->AddComponent<services::ReviewYG>();
        int hidden = 0;
        hub->ReviewNotAvailable.Subscribe([&] { ++hidden; });
        yg->ReviewNotAvailable.Subscribe([&] { ++hidden; });
        // Lets both prompts start up before the event below is raised.
        tw().Frames(1);
        const int before = YG2::saves.playerData.diamond;
        const int64_t writesBefore = YG2::saves.idSave;
        tw()->GetSystem<ReviewFacade>().onReviewSent.Invoke(row.sent);
        EXPECT_EQ(YG2::saves.playerData.diamond - before, row.diamonds);
        // One call per prompt, also when the review was not sent.
        EXPECT_EQ(hidden, 2);
        if (clothes) {
            EXPECT_EQ(clothes->owned, (row.sent || row.ownsCloth) ? std::vector<int>{4} : std::vector<int>{});
        }
        EXPECT_EQ(tw().log().Contains(LogLevel::Warning, "cloth 4"), row.warning);
        // Only in this row is the cloth newly added, so only here must a further write follow. The
        // step gives the deferred save time to go out.
        if (row.sent && row.clothes && !row.ownsCloth) {
            tw().Step(1);
            EXPECT_GT(YG2::saves.idSave, writesBefore) << "the cloth reaches the device";
        }
    }
}

TEST_F(HubRewardsTest, ThePromptFollowsTheFlagAndItsButtonAsksForTheDialog) {
    ReviewFacade& facade = tw()->GetSystem<ReviewFacade>();
    facade.reviewCanShow = true;
    auto* yg = tw()->CreateGameObject("ReviewYG")->AddComponent<services::ReviewYG>();
    std::vector<std::string> shown;
    yg->ReviewAvailable.Subscribe([&] { shown.push_back("available"); });
    yg->ReviewNotAvailable.Subscribe([&] { shown.push_back("not available"); });
    yg->updateDataOnEnable = true;
    // The component was already enabled when it was added, before the flag and the subscriptions
    // were set. Switching it off and on makes it report again with both in place.
    yg->SetEnabled(false);
    yg->SetEnabled(true);
    ASSERT_FALSE(shown.empty());
    // Only the latest report counts, as enabling may send more than one.
    EXPECT_EQ(shown.back(), "available");
    yg->ReviewShow();
    EXPECT_EQ(shown.back(), "not available");
    EXPECT_FALSE(facade.reviewCanShow);
    EXPECT_EQ(facade.dialogs(), 1);
    EXPECT_TRUE(tw().log().Contains("Review"));
}

}  // namespace
