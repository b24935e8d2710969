/*
 * Checks how trampolines and a lost pup move the player's quests forward. A real quest manager
 * holds the current question; the tests add one with MakeQuestion, call a trigger handler directly
 * with a chosen collider, step time and read the score, the log or the saved balance. The question
 * has to be added before the trigger is called, since the score goes to the current question.
 * Trampoline tests use the full player rig, while the pup test bakes its own floor and uses bare
 * player objects.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/MeshRenderer.h"
#include "engine/navigation/NavMeshSystem.h"
#include "engine/physics/SphereCollider.h"
#include "foundation/controls/InteractingPlayer.h"
#include "hub_character/vehicles/PogoStick.h"
#include "hub_world/quests/Battot.h"
#include "hub_world/quests/QuestionAnimal.h"
#include "hub_world/quests/QuestionManager.h"
#include "tests/hub_character/HubCharacterFixture.h"

namespace {

using hub::QuestionType;

// The reward is fixed at 25 coins, which the pup test later looks for in the balance.
hub::QuestionPtr MakeQuestion(QuestionType type, int need) {
    auto q = std::make_shared<hub::Question>();
    q->questionType = type;
    q->needScore = need;
    q->rewardCoin = 25;
    return q;
}

class BattotTest : public hub_test::HubCharacterFixture {
protected:
    // The frame at the end lets the manager and the trampoline start up before a test calls them
    // directly.
    void Build() {
        BuildStage();
        tw->BeginBuild();
        quests = tw->CreateGameObject("QuestionManager")->AddComponent<hub::QuestionManager>();
        battot = tw->CreateGameObject("Trampoline")->AddComponent<hub::Battot>();
        battot->force = 12;
        tw->EndBuild();
        tw.Frames(1);
    }
    // Samples the height after each frame, because the peak lies somewhere inside the window and a
    // single long step would miss it. The result is a world height, not a rise from the start.
    float HighestWithin(float seconds) {
        float top = Position().y;
        for (float t = 0; t < seconds; t += 1.0f / 60) {
            tw.Frames(1);
            top = std::max(top, Position().y);
        }
        return top;
    }
    hub::QuestionManager* quests = nullptr;
    hub::Battot* battot = nullptr;
};

TEST_F(BattotTest, OnFootTheTrampolineJumpsThePlayerAndScoresTheJumpQuest) {
    Build();
    // A need of 5 keeps the question open after one jump; once fulfilled it would no longer be the
    // current one.
    quests->AddQuestion(MakeQuestion(QuestionType::Jump, 5), nullptr);
    battot->OnTriggerEnter(*rig.capsule);
    // A jump of force 12 rises about 6 m.
    EXPECT_NEAR(HighestWithin(2), 6, 1);
    ASSERT_TRUE(quests->currentQuestion);
    EXPECT_EQ(quests->currentQuestion->currentScore, 1);
    // The absence of the pogo message shows that the bounce took the branch for a player on foot.
    EXPECT_FALSE(tw.log().Contains("Pogo battot"));
}

TEST_F(BattotTest, OnThePogoStickTheBounceIsHalfAsStrongAgain) {
    Build();
    rig.manager->SetControllerType(hub::ControllerType::PogoStick);
    // Gives the stick time to settle before the bounce is measured.
    tw.Step(1.5f);
    battot->OnTriggerEnter(*rig.pogoCapsule);
    // The speed is read after one frame, before gravity has taken much of it; the tolerance covers
    // that one frame.
    tw->StepFrames(1);
    EXPECT_TRUE(tw.log().Contains(engine::LogLevel::Info, "Pogo battot"));
    EXPECT_NEAR(rig.body->velocity().y, 12 * hub::Battot::kPogoForceScale, 1.0f);
}

TEST_F(BattotTest, AMarkedQuestTrampolineScoresAndAnUnmarkedOneTakesAPointBack) {
    Build();
    battot->isQuestionBattot = true;
    // The draw happens while the question is being added, so the trampoline has to be in the list
    // before that call.
    quests->_battot.emplace_back(battot);
    quests->AddQuestion(MakeQuestion(QuestionType::JumpBattot, 2), nullptr);
    // Marked by the draw (the only trampoline): +1, and the draw marks it again.
    ASSERT_TRUE(battot->isRightBattot || !battot->meshRenderer);
    // Set by hand, so the result does not rest on whether the draw could mark a trampoline that
    // has no mesh renderer.
    battot->isRightBattot = true;
    battot->OnTriggerEnter(*rig.capsule);
    EXPECT_EQ(quests->currentQuestion->currentScore, 1);
    // The last score marked it again, so the mark is cleared by hand to reach the penalty: 1 - 1 =
    // 0.
    battot->isRightBattot = false;
    tw.Step(2);
    battot->OnTriggerEnter(*rig.capsule);
    EXPECT_EQ(quests->currentQuestion->currentScore, 0);
}

// ---- the lost pup -----------------------------------------------------------------------------------

TEST(QuestionAnimalTest, ThePupIsHomeOnlyWithNoRoutePendingWithinTheStopAndStill) {
    // Home means no route pending, remaining distance at or below the stopping distance, and
    // either no path or a speed of zero. The second row is home at speed 1 because it has no path,
    // the fourth is not because it has one and still moves at 0.1, and the last shows that a
    // distance equal to the stop counts.
    struct Row {
        bool pending;
        float remaining, stopping;
        bool hasPath;
        float speed;
        bool home;
    } rows[] = {
        {true, 0, 0.5f, false, 0, false},   {false, 0.4f, 0.5f, false, 1, true}, {false, 0.4f, 0.5f, true, 0, true},
        {false, 0.4f, 0.5f, true, 0.1f, false}, {false, 0.6f, 0.5f, false, 0, false}, {false, 0.5f, 0.5f, true, 0, true},
    };
    for (const Row& r : rows)
        EXPECT_EQ(hub::QuestionAnimal::Arrived(r.pending, r.remaining, r.stopping, r.hasPath, r.speed), r.home)
            << r.pending << " " << r.remaining << " " << r.hasPath << " " << r.speed;
}

// The player and the bot both use this type and the same tag, so thisRealPlayer is what tells them
// apart.
class Walker final : public foundation::InteractingPlayer {
public:
    void TeleportPlayer(float, float, float) override {}
};

TEST(QuestionAnimalTest, FoundByThePlayerThePupWalksHomeShowsTheDogAndScoresOnce) {
    testing_support::TestWorld tw;
    YG::YG2::StartUp(tw.world());
    // Baked before the agent is created, so the pup has ground to find a route on as soon as it
    // starts.
    ASSERT_TRUE(tw->GetSystem<engine::NavMeshSystem>().Bake({engine::NavMeshBuildSource::Box({0, -0.25f, 0}, {40, 0.5f, 40})}));
    tw->BeginBuild();
    auto* quests = tw->CreateGameObject("QuestionManager")->AddComponent<hub::QuestionManager>();
    engine::GameObject* home = tw->CreateGameObject("Home");
    home->transform()->SetPosition({8, 0, 0});
    auto* setDog = home->AddComponent<hub::SetDog>();
    engine::GameObject* dog = tw->CreateGameObject("Dog");
    dog->SetActive(false);
    setDog->_dog = dog;
    engine::GameObject* pup = tw->CreateGameObject("Pup");
    auto* agent = pup->AddComponent<engine::NavMeshAgent>();
    agent->stoppingDistance = 0.5f;
    auto* animal = pup->AddComponent<hub::QuestionAnimal>();
    animal->agent = agent;
    animal->target = home->transform();
    animal->_setDog = setDog;
    engine::GameObject* player = tw->CreateGameObject("Player");
    player->tag = "Player";
    player->AddComponent<Walker>()->thisRealPlayer = true;
    auto* playerCollider = player->AddComponent<engine::SphereCollider>();
    engine::GameObject* bot = tw->CreateGameObject("Bot");
    bot->tag = "Player";
    bot->AddComponent<Walker>();
    auto* botCollider = bot->AddComponent<engine::SphereCollider>();
    tw->EndBuild();
    tw.Frames(1);
    quests->AddQuestion(MakeQuestion(QuestionType::FindAnimal, 1), nullptr);
    // The balance is compared with its value before the walk, so the test does not depend on what
    // the save starts with.
    const int coins = YG::YG2::saves.playerData.balance;

    animal->OnTriggerEnter(*botCollider);
    tw.Step(1);
    EXPECT_FALSE(animal->isStart);
    // A bot's touch must leave the pup where it was, even after a full second.
    EXPECT_NEAR(pup->transform()->GetPosition().x, 0, 0.01f);

    animal->OnTriggerEnter(*playerCollider);
    EXPECT_TRUE(animal->isStart);
    tw.Step(1);
    EXPECT_TRUE(pup->activeSelf());  // on its way
    // Eleven seconds in all for a walk of 8 m less the 0.5 m stopping distance. On arrival the pup
    // is hidden and the dog at home shown in its place.
    tw.Step(10);
    EXPECT_FALSE(pup->activeSelf());
    EXPECT_TRUE(dog->activeSelf());
    // A need of 1 is met by this single score, so the question is closed and its reward paid once.
    EXPECT_FALSE(quests->currentQuestion);
    EXPECT_EQ(YG::YG2::saves.playerData.balance, coins + 25);
}

}  // namespace
