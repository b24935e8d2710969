/*
 * Drives the hub's quest manager through whole quests in a small test world and checks what comes
 * out: score, payment, arrow target, trampoline marks, notices, cut-scene and analytics events. A
 * test calls Build, hands a quest to AddQuestion, feeds points through AddQuestionScore or a world
 * trigger, then reads the manager's public state, the save and the log. The save is global, so the
 * fixture sets the vehicle flags and remembers the starting balances before each test. The last
 * two tests need no world and check how quest lists load from JSON.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/controls/InteractingPlayer.h"
#include "foundation/save/YG2.h"
#include "foundation/targets/AdBreakTargets.h"
#include "hub_character/InputsManager.h"
#include "hub_world/dialogs/DialogsTrigger.h"
#include "hub_world/quests/Battot.h"
#include "hub_world/quests/QuestTriggers.h"
#include "hub_world/quests/QuestionList.h"
#include "hub_world/quests/QuestionManager.h"
#include "hub_world/world/Arrow.h"
#include "services/ads/AdvManager.h"
#include "tests/services/telemetry/TelemetryFixture.h"

namespace {

using hub::QuestionManager;
using hub::QuestionType;
using YG::YG2;

// The id comes from the type's number, so two quests of one type made here share an id. With no
// metrica name a quest starts without sending an event; the hill test relies on this, as its exact
// event list has no entry for the quest itself.
hub::QuestionPtr MakeQuestion(QuestionType type, int need, int coins, int diamonds, std::string metrica = "") {
    auto q = std::make_shared<hub::Question>();
    q->id = "q" + std::to_string(int(type));
    q->questionType = type;
    q->needScore = need;
    q->rewardCoin = coins;
    q->rewardDiamond = diamonds;
    q->metricaName = std::move(metrica);
    q->questionDescription = {"Задание", "Task", "Gorev"};
    return q;
}

// The smallest concrete player the triggers can find on a character; teleporting does nothing
// because these tests do not move anyone.
class Walker final : public foundation::InteractingPlayer {
public:
    void TeleportPlayer(float, float, float) override {}
};

// Owns the scene and the quests the tests share. The pointers are filled by Build, so a test has
// to call it before it touches manager, arrow or givers.
class QuestTest : public ::testing::Test, protected telemetry_test::TelemetryFixture {
protected:
    void SetUp() override {
        // The save has to be started before playerData is touched below.
        YG2::StartUp(tw.world());
        CreateReadyServices();
        YG::PlayerData& data = YG2::saves.playerData;
        // Finishing a quest makes the manager offer a vehicle that is not owned. Owning them all
        // by default keeps that follow-up quest out of the tests; those about the chain or the
        // cut-scene clear the flags themselves.
        data.parachuteEquiped = data.bicycleEquiped = data.pogoStickEquiped = true;
        // Payments are measured as a difference from here, so the tests do not depend on the
        // balance a new save starts with.
        coins0 = data.balance;
        diamonds0 = data.diamond;
    }

    // The manager with its arrow, two givers (the first retires after its quest) and, when asked,
    // `trampolines` quest trampolines with a mesh.
    void Build(int trampolines = 0) {
        tw->BeginBuild();
        arrow = tw->CreateGameObject("Arrow")->AddComponent<hub::Arrow>();
        manager = tw->CreateGameObject("QuestionManager")->AddComponent<QuestionManager>();
        manager->_bicycleQuestion = bicycle;
        manager->_pogoQuestion = pogo;
        manager->_pogoTarget = tw->CreateGameObject("PogoTarget")->transform();
        for (int i = 0; i < 2; ++i) {
            engine::GameObject* go = tw->CreateGameObject("Giver" + std::to_string(i));
            auto* giver = go->AddComponent<hub::DialogsTrigger>();
            giver->target = tw->CreateGameObject("GiverTarget" + std::to_string(i))->transform();
            // Giver 0 retires after its quest and giver 1 stays, so a test picks the behaviour by
            // the giver it passes.
            giver->needDisableAfterComplete = i == 0;
            givers.push_back(giver);
        }
        keepsake = tw->CreateGameObject("Keepsake");
        givers[0]->DestroyObjectsAfterComplete.emplace_back(keepsake);
        // This is the giver the arrow points at when the chain offers the bicycle; for the pogo
        // stick it is _pogoTarget.
        manager->_dialogsTrigger1 = givers[1];
        for (int i = 0; i < trampolines; ++i) {
            engine::GameObject* go = tw->CreateGameObject("Battot" + std::to_string(i));
            auto* b = go->AddComponent<hub::Battot>();
            b->isQuestionBattot = true;
            b->meshRenderer = go->AddComponent<engine::MeshRenderer>();
            b->_rightMaterial = std::make_shared<engine::Material>("Right");
            b->_defaultMaterial = std::make_shared<engine::Material>("Default");
            manager->_battot.emplace_back(b);
            // battots keeps creation order, so the indices from Marked match the trampoline names
            // and stay comparable between draws.
            battots.push_back(b);
        }
        tw->EndBuild();
        tw.Frames(1);
    }

    std::vector<int> Marked() const {
        std::vector<int> marked;
        for (size_t i = 0; i < battots.size(); ++i)
            if (battots[i]->isRightBattot) marked.push_back(int(i));
        return marked;
    }
    int Coins() const { return YG2::saves.playerData.balance - coins0; }
    int Diamonds() const { return YG2::saves.playerData.diamond - diamonds0; }
    engine::Transform* ArrowTarget() const { return arrow->target.Get(); }
    // Needs an active quest: currentQuestion is empty once a quest is finished with nothing to
    // follow it.
    QuestionType ActiveType() const { return manager->currentQuestion->question->questionType; }

    hub::QuestionPtr jump = MakeQuestion(QuestionType::Jump, 3, 100, 2, "QuestJump");
    hub::QuestionPtr dance = MakeQuestion(QuestionType::DanceTime, 2, 40, 0);
    hub::QuestionPtr bicycle = MakeQuestion(QuestionType::FindBicycle, 1, 10, 0);
    hub::QuestionPtr pogo = MakeQuestion(QuestionType::FindPogoStick, 1, 10, 0);
    QuestionManager* manager = nullptr;
    hub::Arrow* arrow = nullptr;
    std::vector<hub::DialogsTrigger*> givers;
    std::vector<hub::Battot*> battots;
    engine::GameObject* keepsake = nullptr;
    int coins0 = 0, diamonds0 = 0;
};

// The quest needs 3 points. Points of another type, even 5 at once, leave the score alone. The
// third Jump point completes it, and the sixth row shows that a further point neither scores nor
// pays again, as the balance stays at 100.
TEST_F(QuestTest, OnlyTheActiveTypeScoresAndTheQuestPaysOnceAtItsTarget) {
    Build();
    manager->AddQuestion(jump, givers[0]);
    EXPECT_EQ(ArrowTarget(), givers[0]->target.Get());
    EXPECT_EQ(SentEvents(), std::vector<std::string>{"QuestJump"});
    struct Row {
        QuestionType type;
        int score;
        int expectScore;
        bool expectActive;
    } rows[] = {
        {QuestionType::DanceTime, 1, 0, true},
        {QuestionType::Jump, 1, 1, true},
        {QuestionType::GoToHill, 5, 1, true},
        {QuestionType::Jump, 1, 2, true},
        {QuestionType::Jump, 1, 0, false},  // 3 of 3: done
        {QuestionType::Jump, 1, 0, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(int(r.type));
        manager->AddQuestionScore(r.type, r.score, true);
        EXPECT_EQ(manager->questionLoad, r.expectActive);
        // After completion there is no current quest to read a score from, so the score is
        // compared only while one is expected.
        if (r.expectActive) {
            EXPECT_EQ(manager->currentQuestion->currentScore, r.expectScore);
        }
    }
    EXPECT_EQ(Coins(), 100);
    EXPECT_EQ(Diamonds(), 2);
    // The giver retired with its quest.
    EXPECT_FALSE(givers[0]->canInteraction);
    EXPECT_FALSE(givers[0]->enabled());
    // The keepsake was listed for destruction on completion. After a frame the reference to it has
    // to read as empty.
    tw.Frames(1);
    EXPECT_FALSE(givers[0]->DestroyObjectsAfterComplete[0]);
}

TEST_F(QuestTest, ScoreCallsWithNoQuestChangeNothingNotEvenTheTrampolineMarks) {
    Build(6);
    // Marked by hand, since no quest has made a draw. If a stray score call drew again, four marks
    // would replace this single one.
    battots[2]->SetStateRight(true);
    manager->AddQuestionScore(QuestionType::JumpBattot, 1, true);
    manager->AddQuestionScore(QuestionType::Jump, 1, true);
    manager->SubstractionQuestionScore(QuestionType::JumpBattot, 1);
    EXPECT_FALSE(manager->currentQuestion);
    EXPECT_EQ(Marked(), std::vector<int>{2});
    EXPECT_EQ(Coins(), 0);
}

TEST_F(QuestTest, ANewQuestReplacesTheActiveOneWithoutPayingIt) {
    Build();
    manager->AddQuestion(jump, givers[0]);
    // 2 of 3, one point short: the replaced quest is nearly done and still pays nothing, and its
    // points do not carry over to the new one.
    manager->AddQuestionScore(QuestionType::Jump, 2, true);
    manager->AddQuestion(dance, givers[1]);
    EXPECT_EQ(ActiveType(), QuestionType::DanceTime);
    EXPECT_EQ(manager->currentQuestion->currentScore, 0);
    EXPECT_EQ(manager->currentDialogs.Get(), givers[1]);
    EXPECT_EQ(Coins(), 0);
}

TEST_F(QuestTest, ARefusedVehicleOfferKeepsTheActiveQuestItsDialogAndTheArrowButRetiresTheOfferingGiver) {
    Build();
    manager->AddQuestion(dance, givers[1]);
    // Giver 0 offers a vehicle the player has, so the offer is turned down. It still retires,
    // because it is set to disable after completion, while everything belonging to the running
    // dance quest stays with giver 1.
    manager->AddQuestion(bicycle, givers[0]);  // the bicycle is owned
    ASSERT_TRUE(manager->currentQuestion);
    EXPECT_EQ(ActiveType(), QuestionType::DanceTime);
    EXPECT_EQ(manager->currentDialogs.Get(), givers[1]);
    EXPECT_EQ(ArrowTarget(), givers[1]->target.Get());
    EXPECT_FALSE(givers[0]->canInteraction);
    EXPECT_FALSE(givers[0]->enabled());
    EXPECT_FALSE(manager->catscenePlaying);
    // Completing the kept quest still pays and works on its own giver.
    manager->AddQuestionScore(QuestionType::DanceTime, 2, true);
    EXPECT_EQ(Coins(), 40);
}

// Finishing any quest triggers the offer, so every row sets the two ownership flags, completes a
// dance quest and looks at what became active. The second row shows that the bicycle is offered
// even when the pogo stick is already owned.
TEST_F(QuestTest, TheChainOffersTheVehiclesNotOwnedBicycleFirst) {
    struct Row {
        bool bicycleOwned, pogoOwned;
        bool expectQuest;
        QuestionType expectType;
    } rows[] = {
        {false, false, true, QuestionType::FindBicycle},
        {false, true, true, QuestionType::FindBicycle},
        {true, false, true, QuestionType::FindPogoStick},
        {true, true, false, QuestionType::Jump},
    };
    Build();
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.bicycleOwned) + std::to_string(r.pogoOwned));
        YG2::saves.playerData.bicycleEquiped = r.bicycleOwned;
        YG2::saves.playerData.pogoStickEquiped = r.pogoOwned;
        // This also replaces the vehicle quest left over from the row before.
        manager->AddQuestion(dance, nullptr);
        manager->AddQuestionScore(QuestionType::DanceTime, 2, true);
        ASSERT_EQ(bool(manager->currentQuestion), r.expectQuest);
        if (!r.expectQuest) continue;
        EXPECT_EQ(ActiveType(), r.expectType);
        engine::Transform* expectTarget = r.expectType == QuestionType::FindBicycle ? givers[1]->target.Get()
                                                                                    : manager->_pogoTarget.Get();
        EXPECT_EQ(ArrowTarget(), expectTarget);
    }
    // Four dance quests at 40 each. The vehicle quests were replaced, not finished, so their 10
    // coins are not in the sum.
    EXPECT_EQ(Coins(), 4 * 40);
}

TEST_F(QuestTest, ZeroCoinsAndFiveDiamondsStillPayTheCoinsFirst) {
    Build();
    manager->AddQuestion(MakeQuestion(QuestionType::GoToHill, 1, 0, 5), nullptr);
    // Cleared after the quest starts, so the entries counted below come from completing it.
    tw.log().Clear();
    manager->AddQuestionScore(QuestionType::GoToHill, 1, true);
    std::vector<std::string> payments;
    for (const auto& e : tw.log().entries())
        if (e.message.find("Новый баланс") != std::string::npos) payments.push_back(e.message);
    // Exactly two balance lines, coins then diamonds. The coin payment is made and logged even
    // when it is 0.
    ASSERT_EQ(payments.size(), 2u) << tw.log().Dump();
    EXPECT_NE(payments[0].find("(+0)"), std::string::npos);
    EXPECT_NE(payments[1].find("(+5)"), std::string::npos);
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Diamonds(), 5);
}

// The message is header, line break, coin part, one space, diamond part. A zero amount drops its
// part but not the space, hence the trailing space in the first row and the leading one in the
// second. With both at zero the whole message is empty, header included. An unknown language has
// an empty header but keeps the line break.
TEST_F(QuestTest, TheNoticeHeaderFollowsThePlatformLanguageAndLeavesOutAMissingPart) {
    struct Row {
        const char* code;
        int coins, diamonds;
        std::string expect;
    } rows[] = {
        {"ru", 100, 0, "Вы получили награду:\n100<sprite name=\"coin\"> "},
        {"en", 0, 5, "You have received a reward:\n 5<sprite name=\"diamond\">"},
        {"tr", 0, 0, ""},
        {"de", 20, 3, "\n20<sprite name=\"coin\"> 3<sprite name=\"diamond\">"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.code);
        std::string message = QuestionManager::RewardMessage(r.code, r.coins, r.diamonds);
        EXPECT_EQ(message, r.expect);
    }
    EXPECT_EQ(QuestionManager::RewardHeader("tr"), "Odulu aldiniz:");
    EXPECT_EQ(QuestionManager::RewardHeader("de"), "");
}

TEST_F(QuestTest, TheRewardNoticeShowsInBuildIndexZeroOnly) {
    for (int index : {0, 2}) {
        SCOPED_TRACE(index);
        // The scene is registered with nothing in it; Build fills it after it opens, so the two
        // passes differ in the build index alone.
        tw->RegisterScene(index, "Quests", [](engine::World&) {});
        ASSERT_TRUE(tw->OpenScene(index));
        // Build appends to givers and then uses indices 0 and 1. Without the clear, the second
        // pass would pick givers of the scene that was just replaced.
        givers.clear();
        Build();
        services::SetFacadeLanguageCode("en");
        manager->AddQuestion(jump, nullptr);
        tw.log().Clear();
        manager->AddQuestionScore(QuestionType::Jump, 3, true);
        EXPECT_EQ(tw.log().Contains("You have received a reward:"), index == 0) << tw.log().Dump();
    }
    // The language code is set outside the test world, so it is put back for the tests that run
    // after this one.
    services::SetFacadeLanguageCode("ru");
}

TEST_F(QuestTest, TheTrampolineDrawOfFourSkipsTheLastMarksAndStartsOverAtThreeOrFewer) {
    Build(6);
    // A fixed seed makes the draw the same on every run.
    tw.random().Seed(6);
    manager->AddQuestion(MakeQuestion(QuestionType::JumpBattot, 10, 0, 0), nullptr);
    std::vector<int> first = Marked();
    ASSERT_EQ(first.size(), 4u);
    // Two candidates are left: the pool starts over, so any four of the six.
    manager->AddQuestionScore(QuestionType::JumpBattot, 1, true);
    EXPECT_EQ(Marked().size(), 4u);
    // The new draw replaces the remembered one; added to it, the count could reach 8.
    EXPECT_EQ(manager->_lastSelectedObjects.size(), 4u);
    EXPECT_EQ(manager->currentQuestion->currentScore, 1);
    // An unmarked trampoline takes the point back and leaves the marks; at 0 it stays at 0.
    std::vector<int> marks = Marked();
    // The first call takes the score from 1 to 0, the second finds it at 0 and must not make it
    // negative.
    manager->SubstractionQuestionScore(QuestionType::JumpBattot, 1);
    manager->SubstractionQuestionScore(QuestionType::JumpBattot, 1);
    EXPECT_EQ(manager->currentQuestion->currentScore, 0);
    EXPECT_EQ(Marked(), marks);
    // One draw when the quest started and one for the point scored. The two subtractions add none,
    // which is why the marks stayed.
    EXPECT_EQ(tw.log().Count(engine::LogLevel::Info, "Обновляем грибочки"), 2);
}

TEST_F(QuestTest, WithEightTrampolinesTheNextDrawAvoidsTheLastFour) {
    Build(8);
    manager->AddQuestion(MakeQuestion(QuestionType::JumpBattot, 10, 0, 0), nullptr);
    std::vector<int> first = Marked();
    // Leaving out the first four of eight leaves exactly four candidates, more than three, so the
    // pool does not start over and the second draw has to be the other four whatever the random
    // numbers are.
    manager->AddQuestionScore(QuestionType::JumpBattot, 1, true);
    std::vector<int> second = Marked();
    ASSERT_EQ(second.size(), 4u);
    for (int i : second) EXPECT_EQ(std::count(first.begin(), first.end(), i), 0) << i;
    // The quest over, every mark goes out.
    manager->AddQuestion(dance, nullptr);
    EXPECT_TRUE(Marked().empty());
    EXPECT_FALSE(manager->startMissionBattot);
}

// Follows the cut-scene on a timeline by stepping the world and comparing the active camera, the
// input lock and the notices after each step.
TEST_F(QuestTest, TheBicycleCutSceneShowsCamerasOneTwoAndZeroHoldingInputAndPlaysOncePerLoad) {
    Build();
    tw->BeginBuild();
    std::vector<engine::GameObject*> cameras;
    for (int i = 0; i < 3; ++i) {
        cameras.push_back(tw->CreateGameObject("Camera" + std::to_string(i)));
        manager->_catsceneCameras.emplace_back(cameras.back());
    }
    auto* input = tw->CreateGameObject("Inputs")->AddComponent<hub::InputsManager>();
    manager->_inputsManager = input;
    // The entries run parallel to the cameras. Entry 0 carries no text because camera 0 is the
    // view the scene returns to at the end.
    manager->_catsceneDirectory = {{}, {"один", "one", "bir"}, {"два", "two", "iki"}};
    manager->_catsceneSprites = {"", "bike", "gate"};
    tw->EndBuild();
    YG2::saves.playerData.bicycleEquiped = false;

    manager->AddQuestion(bicycle, nullptr);  // no interstitial scheduler in this scene: skipped
    // Lists every active camera, not just the first, so two cameras left on together would fail
    // the comparison.
    auto active = [&] {
        std::vector<int> on;
        for (int i = 0; i < 3; ++i)
            if (cameras[size_t(i)]->activeSelf()) on.push_back(i);
        return on;
    };
    EXPECT_TRUE(tw.log().Contains("Start catscene"));
    struct Step {
        float seconds;
        std::vector<int> cameras;
        bool held;
        const char* notice;
    } steps[] = {
        {2.4f, {1}, true, nullptr}, {0.2f, {1}, true, "one"}, {4.0f, {2}, true, nullptr},
        {2.5f, {2}, true, "two"},   {4.0f, {0}, false, nullptr},
    };
    // The steps add up to 2.4, 2.6, 6.6, 9.1 and 13.1 s. They sit just around the changes: the
    // first notice is out by 2.6 s, the second camera is on by 6.6 s, its notice is out by 9.1 s,
    // and by 13.1 s camera 0 is back and the input is free.
    for (const Step& s : steps) {
        SCOPED_TRACE(s.seconds);
        tw.Step(s.seconds);
        EXPECT_EQ(active(), s.cameras);
        EXPECT_EQ(input->notActive, s.held);
        // A null notice leaves the log unchecked for that step. The log keeps growing, so a match
        // means the notice has been shown by now.
        if (s.notice) {
            EXPECT_TRUE(tw.log().Contains(s.notice));
        }
    }
    // Offered again in the same load: no second cut-scene.
    manager->AddQuestion(bicycle, nullptr);
    tw.Step(1);
    EXPECT_EQ(tw.log().Count(engine::LogLevel::Info, "Start catscene"), 1);
    EXPECT_EQ(active(), std::vector<int>{0});
}

TEST_F(QuestTest, TheCutSceneHoldsTheInterstitialSchedulerWhenThereIsOne) {
    Build();
    tw->BeginBuild();
    auto* adv = tw->CreateGameObject("AdvManager")->AddComponent<services::AdvManager>();
    tw->EndBuild();
    tw.Frames(1);
    manager->_advManager = adv;
    YG2::saves.playerData.bicycleEquiped = false;
    manager->AddQuestion(bicycle, nullptr);
    EXPECT_TRUE(adv->stopAdv);
    // The same 13.1 s the camera steps above add up to: ads stay held from the offer until the
    // cut-scene has ended.
    tw.Step(13.1f);
    EXPECT_FALSE(adv->stopAdv);
}

// ---- world triggers --------------------------------------------------------------------------------

class QuestTriggerTest : public QuestTest {
protected:
    engine::Collider* Character(bool real) {
        tw->BeginBuild();
        engine::GameObject* go = tw->CreateGameObject(real ? "Player" : "Bot");
        // Bots carry the player tag too, so a trigger cannot tell them apart by tag and has to
        // look at thisRealPlayer.
        go->tag = "Player";
        go->AddComponent<Walker>()->thisRealPlayer = real;
        auto* c = go->AddComponent<engine::SphereCollider>();
        tw->EndBuild();
        return c;
    }
};

TEST_F(QuestTriggerTest, TheHillTellsTheAnalyticsOnEveryEntryAndScoresOnlyItsQuest) {
    Build();
    tw->BeginBuild();
    auto* hill = tw->CreateGameObject("Hill")->AddComponent<hub::GoToHillTrigger>();
    auto* cart = tw->CreateGameObject("HayCart")->AddComponent<hub::QuestionTrigger>();
    auto* sign = tw->CreateGameObject("Sign")->AddComponent<hub::TriggerInWorld>();
    sign->metricaName = "SawTheSign";
    tw->EndBuild();
    engine::Collider* player = Character(true);
    engine::Collider* bot = Character(false);

    // OnTriggerEnter is called directly, so what is tested is the reaction to an entry and not the
    // physics contact. This first entry reaches the analytics but earns no point, as no quest is
    // running.
    hill->OnTriggerEnter(*player);  // no quest yet
    hill->OnTriggerEnter(*bot);
    manager->AddQuestion(MakeQuestion(QuestionType::GoToHill, 2, 7, 0), nullptr);
    hill->OnTriggerEnter(*player);
    hill->OnTriggerEnter(*player);
    sign->OnTriggerEnter(*player);
    sign->OnTriggerEnter(*bot);
    tw.Frames(2);
    EXPECT_EQ(Coins(), 7);
    // Three hill entries by the real player, one before the quest and two during it, then the
    // sign. The exact list also shows that the bot sent nothing.
    EXPECT_EQ(SentEvents(), (std::vector<std::string>{"GoToHillComplete", "GoToHillComplete", "GoToHillComplete", "SawTheSign"}));

    manager->AddQuestion(MakeQuestion(QuestionType::LeapOfFaith, 1, 3, 0, "Leap"), nullptr);
    cart->OnTriggerEnter(*bot);
    EXPECT_TRUE(manager->currentQuestion);
    cart->OnTriggerEnter(*player);
    tw.Frames(2);
    EXPECT_EQ(Coins(), 10);
    std::vector<std::string> sent = SentEvents();
    // Looking at the last two events is enough: had the bot's entry sent the end event as well,
    // the final pair would be two end events.
    EXPECT_EQ(std::vector<std::string>(sent.end() - 2, sent.end()), (std::vector<std::string>{"Leap", "LeapOfFaith_end"}));
}

// ---- the quest data ---------------------------------------------------------------------------------

TEST(QuestionListTest, TheGameFileHoldsEveryQuestOfTheHubWithItsTexts) {
    // The shipped quest file is checked here, not a sample. The ids are compared in order, so
    // adding, removing or moving a quest there means changing the list below.
    hub::QuestionList list = hub::QuestionList::LoadDefault();
    std::vector<std::string> ids;
    for (const auto& q : list.questions) {
        ids.push_back(q->id);
        EXPECT_FALSE(q->questionDescription.tr.empty()) << q->id;
        EXPECT_FALSE(q->metricaName.empty()) << q->id;
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"jump", "trampolines", "pup", "hill", "leap", "bicycle", "pogo"}));
    ASSERT_TRUE(list.Find("bicycle"));
    EXPECT_EQ(list.Find("bicycle")->questionType, QuestionType::FindBicycle);
}

TEST(QuestionListTest, BrokenEntriesAndRepeatedIdsAreReportedWithFileAndEntryAndLeftOut) {
    testing_support::LogSink log;
    // Entry 0 is valid and leaves out rewardDiamond, which then reads as 0. The others break one
    // rule each: 1 has an unknown type, 2 needs a score of 0, 3 lacks the Turkish text, 4 has a
    // negative reward and 5 repeats the id of entry 0.
    const char* text = R"({"quests": [
        {"id": "a", "type": "Jump", "needScore": 2, "rewardCoin": 5, "description": {"ru": "р", "en": "e", "tr": "t"}},
        {"id": "b", "type": "Fly", "needScore": 1, "description": {"ru": "р", "en": "e", "tr": "t"}},
        {"id": "c", "type": "Jump", "needScore": 0, "description": {"ru": "р", "en": "e", "tr": "t"}},
        {"id": "d", "type": "Jump", "needScore": 1, "description": {"ru": "р", "en": "e"}},
        {"id": "e", "type": "Jump", "needScore": 1, "rewardCoin": -4, "description": {"ru": "р", "en": "e", "tr": "t"}},
        {"id": "a", "type": "DanceTime", "needScore": 1, "description": {"ru": "р", "en": "e", "tr": "t"}}
    ]})";
    hub::QuestionList list = hub::QuestionList::LoadText(text, "quests.json");
    ASSERT_EQ(list.questions.size(), 1u);
    EXPECT_EQ(list.questions[0]->rewardCoin, 5);
    EXPECT_EQ(list.questions[0]->rewardDiamond, 0);
    // Entries are numbered from 0 in the messages, so the broken ones are 1 to 5.
    for (int entry = 1; entry <= 5; ++entry)
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Quest list quests.json: entry " + std::to_string(entry))) << entry;
    EXPECT_TRUE(log.Contains("repeats the id \"a\""));
    // A lookup that fails returns nothing and also logs an error, here for an entry that was
    // dropped while loading.
    EXPECT_FALSE(list.Find("b"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "has no quest \"b\""));

    // Text cut off in the middle gives an empty list and an error instead of an exception.
    EXPECT_TRUE(hub::QuestionList::LoadText("{\"quests\": [", "quests.json").questions.empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Quest list quests.json does not parse"));
}

}  // namespace
