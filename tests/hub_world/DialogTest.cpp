/*
 * Checks the dialog page together with the quest manager and a quest giver, all built in one test
 * world. A giver's action opens the page with its line and quest, accepting passes both to the
 * manager, and the manager's active quest in turn decides whether the accept button is offered
 * again. The tests read the outcome from the active flags of the page's objects, the texts and the
 * manager's current quest.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "foundation/save/YG2.h"
#include "hub_world/dialogs/Dialogs.h"
#include "hub_world/dialogs/DialogsTrigger.h"
#include "hub_world/quests/QuestionManager.h"
#include "tests/support/TestWorld.h"

namespace {

using hub::Dialogs;
using hub::QuestionType;
using YG::YG2;

// A reward of 0 means that there is none of that currency, and the page then hides its object.
hub::QuestionPtr MakeQuestion(QuestionType type, int coins, int diamonds) {
    auto q = std::make_shared<hub::Question>();
    q->questionType = type;
    q->needScore = 2;
    q->rewardCoin = coins;
    q->rewardDiamond = diamonds;
    return q;
}

class DialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        YG2::StartUp(tw.world());
        tw->BeginBuild();
        quests = tw->CreateGameObject("QuestionManager")->AddComponent<hub::QuestionManager>();
        dialogs = tw->CreateGameObject("Dialogs")->AddComponent<Dialogs>();
        auto object = [&](const char* name) { return tw->CreateGameObject(name); };
        page = object("DialogPage");
        dialogs->_dialogPage = page;
        dialogs->_messageView = object("Line")->AddComponent<engine::Text>();
        dialogs->_rewardInfo = rewardInfo = object("RewardInfo");
        dialogs->_coinRewardObj = coin = object("Coins");
        dialogs->_diamondRewardObj = diamond = object("Diamonds");
        // The amount text sits on the very object that is switched, so hiding the coins hides
        // their number too; the diamonds work alike.
        dialogs->_coinRewardView = coinText = coin->AddComponent<engine::Text>();
        dialogs->_diamondRewardView = diamondText = diamond->AddComponent<engine::Text>();
        dialogs->_findObjects = find = object("FindHint");
        dialogs->button_questionAccept = accept = object("Accept");
        giver = object("Giver")->AddComponent<hub::DialogsTrigger>();
        // One line per language; the tests expect the second, "Hello", on the page.
        giver->message = {"Привет", "Hello", "Merhaba"};
        tw->EndBuild();
        page->SetActive(false);
        tw.Frames(1);
    }

    // The five switches of the page in the order the rows below list them. The defaulted
    // comparison covers them all, so one EXPECT_EQ checks a whole row.
    struct Shown {
        bool accept, rewardInfo, coin, diamond, find;
        bool operator==(const Shown&) const = default;
    };
    Shown Visible() const {
        return {accept->activeSelf(), rewardInfo->activeSelf(), coin->activeSelf(), diamond->activeSelf(), find->activeSelf()};
    }

    testing_support::TestWorld tw;
    hub::QuestionManager* quests = nullptr;
    Dialogs* dialogs = nullptr;
    hub::DialogsTrigger* giver = nullptr;
    engine::GameObject *page = nullptr, *rewardInfo = nullptr, *coin = nullptr, *diamond = nullptr, *find = nullptr,
                       *accept = nullptr;
    engine::Text *coinText = nullptr, *diamondText = nullptr;
};

TEST_F(DialogTest, WhatThePageShowsFollowsTheQuestItsRewardAndTheActiveQuest) {
    hub::QuestionPtr both = MakeQuestion(QuestionType::Jump, 100, 5);
    hub::QuestionPtr coinsOnly = MakeQuestion(QuestionType::FindUmbrella, 30, 0);
    hub::QuestionPtr nothing = MakeQuestion(QuestionType::DanceTime, 0, 0);
    YG2::saves.playerData.parachuteEquiped = false;
    // Makes this quest the active one, with no giver attached; only the row that opens it again
    // loses the accept button.
    quests->AddQuestion(both, nullptr);  // the active quest
    // The coins-only quest pays 30 and 0, so its row expects the coin object without the diamonds.
    // With notQuestion set, the same quest loses its reward display but keeps the accept button
    // and the find hint.
    struct Row {
        const char* name;
        hub::QuestionPtr question;
        bool notQuestion;
        Shown expect;
    } rows[] = {
        {"the active quest", both, false, {false, true, true, true, false}},
        {"another quest", coinsOnly, false, {true, true, true, false, true}},
        {"no reward", nothing, false, {true, false, false, false, false}},
        {"no reward information", coinsOnly, true, {true, false, false, false, true}},
        {"a reward, then no quest at all", nullptr, false, {false, false, false, false, false}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Opening the quest with both rewards first leaves everything about rewards switched on,
        // so a row that expects them hidden passes only if the second call really switches them
        // off.
        dialogs->OpenDialog({"р", "line", "t"}, both, false, giver);  // a reward shown before
        dialogs->OpenDialog({"р", r.name, "t"}, r.question, r.notQuestion, giver);
        EXPECT_TRUE(page->activeSelf());
        EXPECT_EQ(dialogs->_messageView->text(), r.name);
        EXPECT_EQ(Visible(), r.expect);
    }
    // The rows end without a reward, so the full quest is opened once more to read its amounts:
    // 100 becomes "x100".
    dialogs->OpenDialog({}, both, false, giver);
    EXPECT_EQ(coinText->text(), "x100");
    EXPECT_EQ(diamondText->text(), "x5");
}

TEST_F(DialogTest, TheGiversPromptOpensItsLineAcceptingHandsQuestAndGiverOverAndLeavingCloses) {
    hub::QuestionPtr jump = MakeQuestion(QuestionType::Jump, 10, 0);
    giver->question = jump;
    giver->Action();
    EXPECT_TRUE(page->activeSelf());
    EXPECT_EQ(dialogs->_messageView->text(), "Hello");
    dialogs->AcceptQuestion();
    EXPECT_FALSE(page->activeSelf());
    ASSERT_TRUE(quests->currentQuestion);
    // The manager must hold the same shared quest object as the giver, not an equal copy.
    EXPECT_EQ(quests->currentQuestion->question, jump);
    EXPECT_EQ(quests->currentDialogs.Get(), giver);

    giver->Action();
    EXPECT_FALSE(accept->activeSelf());  // already active
    giver->HideInteraction();
    EXPECT_FALSE(page->activeSelf());
}

TEST_F(DialogTest, OnlyAGiverSetToRetireRetires) {
    engine::GameObject* prop = tw->CreateGameObject("Lantern");
    // The list holds handles that test true while their object lives, which is how the checks
    // below tell whether the lantern is gone.
    giver->DestroyObjectsAfterComplete.emplace_back(prop);
    giver->DisableDialog();
    // Gives a deferred destruction a frame to happen, so the lantern's survival means something.
    tw.Frames(1);
    EXPECT_TRUE(giver->canInteraction);
    EXPECT_TRUE(giver->enabled());
    EXPECT_TRUE(giver->DestroyObjectsAfterComplete[0]);

    giver->needDisableAfterComplete = true;
    giver->DisableDialog();
    tw.Frames(1);
    EXPECT_FALSE(giver->canInteraction);
    EXPECT_FALSE(giver->enabled());
    // The entry itself stays in the list, and its handle now reads as empty because the object was
    // destroyed.
    EXPECT_FALSE(giver->DestroyObjectsAfterComplete[0]);
}

}  // namespace
