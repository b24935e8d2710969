/*
 * Drives a bot's brain through the fixture's scene and reads the outcome from its flags, its task
 * queue and the log. The brain runs queued tasks one at a time: searches and the wander add tasks,
 * while a chase clears the queue and takes over. The first half uses a bot without an agent, so a
 * task's log line marks the moment it started and walking takes no time. The second half builds a
 * walker with an agent, silences the brain's own loops and queues single tasks by hand. In both
 * halves scene settings must be in place before Build() runs.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMeshAgent.h"
#include "foundation/participant/PlayerState_Zumbrel.h"
#include "scenes/prefabs/ZumbrelPlayer.h"
#include "tests/zumbrel_mode/ZumbrelModeFixture.h"
#include "zumbrel_mode/bots/NPCController_Zumbrel.h"
#include "zumbrel_mode/combat/CombatNPC_Holder.h"
#include "zumbrel_mode/creatures/Carry.h"

using namespace zumbrel_test;
using engine::LogLevel;
using zumbrel::NPCController_Zumbrel;

namespace {

// Outlasts the stretches these tests simulate, so the brain stays busy until something cancels the
// task.
engine::Routine LongTask() { co_await engine::WaitForSeconds(100); }

// Logs as it starts, so the time of the line tells when the brain got to this task. The name is
// taken by value because the coroutine frame must own it: the caller's temporary string is gone
// once the enqueuing statement ends.
engine::Routine Marked(std::string name, double seconds) {
    engine::Log::Info("task " + name);
    co_await engine::WaitForSeconds(seconds);
}

// A scene with the real player, one bot (no agent: its tasks end at once) and their bases.
class BotBrainTest : public ZumbrelModeTest {
protected:
    // The flag and the extra definition are set in the constructor, ahead of any Build(). "ghost"
    // differs from the creatures used elsewhere here by cantSteal, which some of the searches
    // respect and others ignore.
    BotBrainTest() {
        withBot = true;
        auto ghost = MakeDefinition("ghost", RareType::Common, 10, 1);
        ghost->cantSteal = true;
        catalogue.push_back(ghost);
    }

    // The brain joins a finished scene and gets one frame, so a test begins after the brain's
    // first update. Tests that measure time from the brain's start add it themselves instead.
    void BuildWithBrain() {
        Build();
        brain = bot->gameObject()->AddComponent<NPCController_Zumbrel>();
        tw.Frames(1);
    }


    // Teleports the bot, as it has no agent that could walk it there.
    void PutBotAt(const Vector3& at) { bot->transform()->SetPosition(at); }

    // Null until a build helper or the test body sets it; the walker tests point it at the
    // walker's brain, not at the brain of `bot`.
    NPCController_Zumbrel* brain = nullptr;
};

// ---- the search cascade --------------------------------------------------------------------------

struct CascadeCase {
    // Becomes the suffix of the test's name, so it must be unique and hold only letters, digits
    // and underscores.
    const char* name;
    bool near;          // beside the bot (else far from it)
    bool slotted;       // on the real player's base (else free)
    const char* creature;
    const char* line;
    double seconds;     // after the brain starts
};

class BotCascadeTest : public BotBrainTest, public ::testing::WithParamInterface<CascadeCase> {};

TEST_P(BotCascadeTest, EachSearchComesAfterItsWait) {
    const CascadeCase& c = GetParam();
    Build();
    if (c.slotted)
        Place(c.creature, base, 0);
    else  // it stays on the market for the whole cascade
        Free(c.creature, c.near ? Vector3{40, 0, 21} : Vector3{-20, 0, 25})->hasDespawnTimer = false;
    brain = bot->gameObject()->AddComponent<NPCController_Zumbrel>();
    // The search goes on 2 s past the expected moment, so a line that comes a little late fails
    // below with its actual time and not just as missing. For "nearby" that means looking for 7 s
    // and accepting 4.9 to 5.1.
    std::optional<double> at = SecondsUntil(c.line, c.seconds + 2);
    ASSERT_TRUE(at.has_value()) << tw.log().Dump();
    EXPECT_NEAR(*at, c.seconds, 0.1);
}

// Each row is built so that the earlier searches pass it over: distance rules out the nearby
// search, a free creature has no slot for the second, and cantSteal rules out the third. That
// leaves "ghost" to the last search at 85 s.
INSTANTIATE_TEST_SUITE_P(
    Searches, BotCascadeTest,
    ::testing::Values(CascadeCase{"nearby", true, false, "pebble", "[BOT] Нашел Zumbrel поблизости", 5},
                      CascadeCase{"slotted", false, true, "pebble", "[BOT] Иду к Zumbrel с zumbrelPoint", 35},
                      CascadeCase{"free", false, false, "pebble", "[BOT] Иду покупать свободный Zumbrel", 55},
                      CascadeCase{"freeCantSteal", false, false, "ghost", "[BOT] Иду к случайному Zumbrel", 85}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BotBrainTest, AnIdleBotWanderesAtOnceAndLocksItsBaseEvery50To120Seconds) {
    BuildWithBrain();
    // Without an agent every task ends in its first frame; the wander is queued at once and
    // again every second.
    EXPECT_FALSE(brain->isBusy);
    // The agent warning stands for the lock trip itself, since the task logs it as soon as it
    // starts. The 125 s limit lies above the longest allowed wait of 120 s.
    std::optional<double> trip = SecondsUntil("[NPC] Agent not ready for MoveToLockBaseTask!", 125);
    ASSERT_TRUE(trip.has_value());
    EXPECT_GE(*trip, 50 - 0.1);
    EXPECT_LE(*trip, 120 + 0.1);
}

TEST_F(BotBrainTest, TwoTasksOfOneFrameRunInOrderAndTheWanderWaits) {
    BuildWithBrain();
    // Both tasks are queued before a frame runs. The first starts at once and holds the brain for
    // 10 s, so the second one's line is due at about 10 s, not at 0.
    brain->EnqueueTask(Marked("first", 10));
    brain->EnqueueTask(Marked("second", 10));
    std::optional<double> second = SecondsUntil("task second", 30);
    ASSERT_TRUE(second.has_value());
    EXPECT_NEAR(*second, 10, 0.1);
    EXPECT_LT(tw.log().entries().size(), 1000u);
    // Meanwhile nothing joined the queue: the wander waits for an idle bot.
    EXPECT_TRUE(brain->taskQueue.empty());
    EXPECT_TRUE(brain->isBusy);
    // The second task's 10 s are over now. A new wander may already be running, so a busy brain is
    // accepted, but not one with more tasks waiting behind it.
    tw.Step(10.1f);
    EXPECT_FALSE(brain->isBusy && !brain->taskQueue.empty());
}

// ---- the searches' filters ------------------------------------------------------------------------

TEST_F(BotBrainTest, TheSearchesFilterTheirCandidates) {
    // The expected answers stand in the order in which `run` asks the four searches.
    struct Row {
        const char* name;
        bool nearby, withPoint, unbought, random;
    };
    BuildWithBrain();
    // The bot is put 1 m from the creature, so the creature's own state decides the answers and
    // not the distance. Destroying it afterwards, with two frames to settle, keeps it from being a
    // candidate in the next row.
    auto run = [&](ZumbrelInWorld* creature, const Row& row) {
        SCOPED_TRACE(row.name);
        PutBotAt(creature->transform()->GetPosition() + Vector3{1, 0, 0});
        tw.Frames(2);
        EXPECT_EQ(brain->TryCheckNearbyZumbrel(), row.nearby);
        EXPECT_EQ(brain->TryGoToZumbrelWithPoint(), row.withPoint);
        EXPECT_EQ(brain->TryGoToUnboughtZumbrel(), row.unbought);
        EXPECT_EQ(brain->TryGoToRandomZumbrel(), row.random);
        tw->Destroy(creature->gameObject());
        tw.Frames(2);
    };
    // A creature on the bot's own base is refused by all four searches, even at 1 m.
    run(Place("pebble", botBase, 0), {"own", false, false, false, false});
    ZumbrelInWorld* blank = Free("pebble", {-20, 0, 25});
    // Without a definition there is no cantSteal to read. The nearby search still accepts such a
    // creature, while the other three turn it down.
    blank->zumbrel = nullptr;
    run(blank, {"no definition", true, false, false, false});
    run(Free("ghost", {-20, 0, 25}), {"free cantSteal", true, false, false, true});
    run(Place("ghost", base, 1), {"slotted cantSteal", true, false, false, false});
    run(Free("pebble", {-20, 0, 25}), {"free", true, false, true, true});
    run(Place("pebble", base, 2), {"slotted", true, true, false, false});
    // Same creature and slot as the row before, so the lock alone turns the slot search from true
    // to false. The nearby search does not mind it.
    base->isLocked = true;
    run(Place("pebble", base, 2), {"slotted on a locked base", true, false, false, false});
    base->isLocked = false;
    ZumbrelInWorld* hidden = Free("pebble", {-20, 0, 25});
    // Inactive creatures are out for the nearby search too, which accepts every other row except
    // the bot's own creature.
    hidden->gameObject()->SetActive(false);
    run(hidden, {"inactive", false, false, false, false});
}

// ---- the chase -------------------------------------------------------------------------------------

TEST_F(BotBrainTest, TheChaseStartsOnTheDrawOnlyOnceAndDropsTheQueue) {
    struct Row {
        float draw;
        bool chases;
    };
    BuildWithBrain();
    // The two draws sit on either side of the limit: 0.6 itself still starts a chase, 0.61 does
    // not. The refused row comes first and leaves its tasks in place, so the second row has a
    // running task and a filled queue to drop.
    for (Row row : {Row{0.61f, false}, Row{0.6f, true}}) {
        SCOPED_TRACE(row.draw);
        // The row is captured by value because the brain keeps this function after the loop
        // variable is gone.
        brain->chanceDraw = [row] { return row.draw; };
        brain->EnqueueTask(LongTask());
        brain->EnqueueTask(LongTask());
        // One frame starts the first long task and leaves the second waiting, so the checks cover
        // both the running task and the queue.
        tw.Frames(1);
        brain->TryChasePlayerWithChance();
        EXPECT_EQ(brain->isChasingPlayer, row.chases);
        EXPECT_EQ(brain->taskQueue.empty(), row.chases);
        EXPECT_EQ(brain->isBusy, !row.chases);
    }
    // Already chasing: nothing starts again, nothing is reset.
    engine::RoutineHandle chase = brain->followPlayerCoroutine;
    // A draw of 0 would pass the limit, so only the chase already under way can hold a new one
    // back. An unchanged handle shows that no second coroutine replaced the first.
    brain->chanceDraw = [] { return 0.0f; };
    brain->TryChasePlayerWithChance();
    EXPECT_EQ(brain->followPlayerCoroutine, chase);
}

TEST_F(BotBrainTest, TheChaserSwingsBesideThePlayerThenSearchesAgain) {
    BuildWithBrain();
    bot->gameObject()->AddComponent<zumbrel::CombatNPC_Holder>();
    // The holder is added after the brain has started, so the test sets the brain's field by hand.
    brain->_combatNPC_holder = bot->GetComponent<zumbrel::CombatNPC_Holder>();
    brain->chanceDraw = [] { return 0.0f; };
    brain->TryChasePlayerWithChance();
    tw.Frames(2);
    EXPECT_FALSE(tw.log().Contains("Добежал до игрока"));  // 20 m away, and no agent to run with
    // Stands in for the run: the chase coroutine notices by itself, within two frames, that the
    // player is 1 m away.
    PutBotAt(player->transform()->GetPosition() + Vector3{1, 0, 0});
    tw.Frames(2);
    EXPECT_TRUE(tw.log().Contains("[BOT] Добежал до игрока. Выполняю действие..."));
    EXPECT_TRUE(tw.log().Contains("[BOT] Выполняет действие рядом с игроком!"));
    EXPECT_TRUE(tw.log().Contains("Удаляем без таймера"));
    EXPECT_TRUE(brain->isChasingPlayer);
    // The chase flag outlives the swing for a moment, as the check above shows, and must be
    // cleared within 1.1 s.
    tw.Step(1.1f);
    EXPECT_FALSE(brain->isChasingPlayer);
    // The loops run again: the wander is back.
    tw.Step(1.1f);
    EXPECT_TRUE(tw.log().Count(LogLevel::Warning, "Agent not ready") == 0);
    EXPECT_FALSE(brain->followPlayerCoroutine);
}

TEST_F(BotBrainTest, APushEndsAChaseAndLeavesARunningTaskAlone) {
    BuildWithBrain();
    brain->EnqueueTask(LongTask());
    tw.Frames(1);
    // Raises the event directly, without a real hit, so only the brain's answer to a push is
    // tested.
    bot->knockedDown.Invoke();
    EXPECT_TRUE(brain->isBusy);  // not chasing: the task goes on

    brain->chanceDraw = [] { return 0.0f; };
    brain->TryChasePlayerWithChance();
    ASSERT_TRUE(brain->isChasingPlayer);
    bot->knockedDown.Invoke();
    // No frame runs between the push and this check: the chase has to end inside the event call.
    EXPECT_FALSE(brain->isChasingPlayer);
    EXPECT_FALSE(brain->followPlayerCoroutine);
    tw.Frames(2);
    EXPECT_FALSE(tw.log().Contains("Добежал до игрока"));
}

TEST_F(BotBrainTest, WithoutARealPlayerThereIsNoChase) {
    BuildWithBrain();
    foundation::PlayersManager_Zumbrel::instance->realPlayer = nullptr;
    // The draw would allow a chase, so the missing player is what stops it. The refusal must come
    // before anything is dropped, which is why the running task is expected to survive.
    brain->chanceDraw = [] { return 0.0f; };
    brain->EnqueueTask(LongTask());
    tw.Frames(1);
    brain->TryChasePlayerWithChance();
    EXPECT_FALSE(brain->isChasingPlayer);
    EXPECT_TRUE(brain->isBusy);
    EXPECT_TRUE(tw.log().Contains(LogLevel::Error, "No real player to chase"));
}

TEST_F(BotBrainTest, TheRealPlayerRobbingTheBotStartsTheChase) {
    BuildWithBrain();
    brain->chanceDraw = [] { return 0.0f; };
    ZumbrelInWorld* loot = Place("pebble", botBase, 0);
    // The theft and the start of the chase both happen within this call; no frame passes before
    // the checks.
    loot->Action(player);
    EXPECT_TRUE(player->GetComponent<zumbrel::Carry>()->IsCarrying());
    EXPECT_TRUE(brain->isChasingPlayer);
    // A thief with busy hands takes nothing and starts no chase.
    NPCController_Zumbrel* other = brain;
    // The first chase is cancelled so that the flag can show a second start. The player still
    // carries the first creature, which makes the next Action a theft with busy hands.
    other->CancelChasePlayer();
    Place("pebble", botBase, 1)->Action(player);
    EXPECT_FALSE(other->isChasingPlayer);
}

// ---- the tasks (a bot with its agent on the baked mesh) --------------------------------------------

class BotTaskTest : public BotBrainTest {
protected:
    // Adds a second bot from the prefab, with its own agent and brain, and gives it botBase as its
    // home. The agentless `bot` of the base fixture stays in the scene.
    void BuildWalker() {
        Build();
        walker = scenes::prefabs::BuildZumbrelBot(tw.world(), {40, 0, 20});
        walker->mainBase = botBase;
        brain = walker->GetComponent<NPCController_Zumbrel>();
        agent = walker->GetComponent<engine::NavMeshAgent>();
        tw.Frames(2);
        // Only the tasks under test: the loops stay out of the way.
        brain->StopAllCoroutines();
        // Stopping the coroutines also kills a task in mid-run, which then never reports its end.
        // The queue, the handle and the busy flag are therefore reset by hand, or they would
        // describe a task that no longer exists.
        brain->taskQueue.clear();
        brain->currentTaskCoroutine = {};
        brain->isBusy = false;
    }
    // True during the pause that closes a task as well as during the walk, so a stopped agent does
    // not yet mean a finished task.
    bool Running() const { return brain->isBusy; }

    Player_Zumbrel* walker = nullptr;
    engine::NavMeshAgent* agent = nullptr;
};

TEST_F(BotTaskTest, AWalkToAPointEndsOnArrivalOrTwentySecondsAfterItsRoute) {
    BuildWalker();
    ASSERT_TRUE(agent->isOnNavMesh());
    // Already there: done at once, then the pause.
    brain->EnqueueTask(brain->MoveToLockBaseTask(walker->transform()->GetPosition()));
    tw.Frames(3);
    EXPECT_TRUE(agent->isStopped);
    tw.Step(2.1f);
    EXPECT_FALSE(Running());

    // A bot that cannot move never arrives: 20 s after the route is known it gives up, pauses.
    agent->speed = 0;
    agent->acceleration = 0;
    brain->EnqueueTask(brain->MoveToLockBaseTask({0, 0, 20}));
    // isStopped is still true from the first walk. This frame lets the new task get going;
    // otherwise the loop below would end at once and measure 0 s.
    tw.Frames(1);
    double start = tw->time().time;
    while (!agent->isStopped && tw->time().time - start < 30) tw.Frames(1);
    EXPECT_NEAR(tw->time().time - start, 20, 0.3);
    EXPECT_TRUE(Running());
}

TEST_F(BotTaskTest, TheWalkToACreatureEndsWithItsTarget) {
    BuildWalker();
    ZumbrelInWorld* gone = Free("pebble", {20, 0, 20});
    brain->EnqueueTask(brain->MoveAndInteract(gone, "go"));
    // Five frames put the walk under way, so the target is lost in the middle of it and not before
    // the start.
    tw.Frames(5);
    tw->Destroy(gone->gameObject());
    tw.Frames(2);
    EXPECT_FALSE(Running());  // no pause after a vanished target

    ZumbrelInWorld* hidden = Free("pebble", {20, 0, 20});
    brain->EnqueueTask(brain->MoveAndInteract(hidden, "go"));
    tw.Frames(5);
    // Unlike a destroyed target, a hidden one still exists: the bot stops and takes its usual
    // pause before the task ends.
    hidden->gameObject()->SetActive(false);
    tw.Frames(2);
    EXPECT_TRUE(Running());  // the pause
    EXPECT_TRUE(agent->isStopped);
    tw.Step(2.1f);
    EXPECT_FALSE(Running());
}

// A bot sent to a creature behind a locked base's back wall (a base facing west, as bot bases do
// in the mode's scene) stands at the end of its blocked route, where the crowd keeps easing it
// along the wall by millimetres. It gives up once it stops gaining ground, and the lock trip queued
// behind the walk starts.
TEST_F(BotTaskTest, ABotShortOfAnUnreachableCreatureGivesUpAndTheLockTripFollows) {
    Base_Zumbrel* west = nullptr;
    // The builder runs inside BuildWalker(), so it must be set before that call. It fills the
    // local `west` through the reference.
    extraBuild = [&west](engine::World& w) {
        foundation::TextCatalog texts = foundation::TextCatalog::LoadResource("texts/zumbrel_mode");
        west = scenes::BuildZumbrelBase(
            w, {.position = {15, 0, 22}, .yawDegrees = -90, .groundSlots = 3, .upperSlots = 0, .name = "West Base"}, texts);
    };
    BuildWalker();
    botBase->owner = walker;
    west->LockBase(120, true);
    ZumbrelInWorld* target = Place("pebble", west, 0);
    tw.Frames(5);

    brain->EnqueueTask(brain->MoveAndInteract(target, "go"));
    // Queued behind the walk, the lock trip can start only after the walk has ended. A locked
    // botBase within 60 s therefore proves both that the walk gave up and that the queue moved on.
    brain->EnqueueTask(brain->MoveToLockBaseTask(botBase->lockBaseTrigger->GetPosition()));
    double start = tw->time().time;
    while (tw->time().time - start < 60 && !botBase->isLocked) tw.Frames(1);
    EXPECT_TRUE(botBase->isLocked) << "the walk to the creature never gave up";
    // The creature still sits in its slot, so the walk ended without a theft.
    EXPECT_EQ(target->zumbrelPoint.Get(), Slot(west, 0));
}

struct HomeCase {
    const char* name;
    bool slotted;    // the target sits on the real player's slot (else it is free on the market)
    bool homeFull;   // the bot's base has no free slot
    // Judged after the pause that follows the action, by where the agent is heading.
    bool walksHome;
    bool carries;
};

class BotHomeTest : public BotTaskTest, public ::testing::WithParamInterface<HomeCase> {};

TEST_P(BotHomeTest, TheBotWalksHomeAfterActingOnASlotEvenWhenItTookNothingButNotAfterABuy) {
    const HomeCase& row = GetParam();
    BuildWalker();
    if (row.homeFull)
        for (int i = 0; i < 3; ++i) Place("pebble", botBase, i);
    ZumbrelInWorld* target = row.slotted ? Place("pebble", base, 0) : Free("pebble", {36, 0, 20});
    brain->EnqueueTask(brain->MoveAndInteract(target, "go"));
    double start = tw->time().time;
    while (!agent->isStopped && tw->time().time - start < 20) tw.Frames(1);
    EXPECT_EQ(walker->GetComponent<zumbrel::Carry>()->IsCarrying(), row.carries);
    // Waits out the pause, after which the task has either ended or set off for home.
    tw.Step(2.1f);
    Vector3 home = botBase->zumbrelEnterArea->GetPosition();
    Vector3 to = agent->destination();
    // Only x and z are compared, because the agent's destination may lie at another height than
    // the area's centre. Running() is needed as well, since a destination alone does not show that
    // a walk is still going on.
    bool goingHome = Running() && glm::length(Vector3{to.x - home.x, 0, to.z - home.z}) < 1;
    EXPECT_EQ(goingHome, row.walksHome);
}

// Carrying and walking home are independent: a buy carries without the walk, and a theft with a
// full base walks without carrying. Only the plain theft does both.
INSTANTIATE_TEST_SUITE_P(Targets, BotHomeTest,
                         ::testing::Values(HomeCase{"buy", false, false, false, true},
                                           HomeCase{"steal", true, false, true, true},
                                           HomeCase{"stealWithAFullBase", true, true, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BotTaskTest, TheAnimatorSeesTheGroundOneFrameLate) {
    BuildWalker();
    engine::Animator* animator = walker->animator.Get();
    auto* state = walker->GetComponent<zumbrel::PlayerState_Zumbrel>();
    ASSERT_TRUE(state->isGrounded);
    EXPECT_TRUE(animator->GetBool("isGrounded"));
    walker->transform()->SetPosition({40, 5, 20});
    // With the agent off, nothing sets the walker back on the mesh from its 5 m height.
    agent->SetEnabled(false);
    tw.Frames(1);
    EXPECT_FALSE(state->isGrounded);
    // The animator still holds the value from before the ground test of this frame. Running the
    // ground test ahead of the animator's feed would make this check fail.
    EXPECT_TRUE(animator->GetBool("isGrounded"));
    tw.Frames(1);
    EXPECT_FALSE(animator->GetBool("isGrounded"));
}

}  // namespace
