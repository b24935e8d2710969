/*
 * Opens the game's own Zumbrel scene in a headless-style test world and checks that what it
 * contains is wired together and holds the expected numbers. Each test gets a fresh world from the
 * fixture, which starts the saves, registers the scenes, opens one and lets it run for half a
 * second. The tests then reach the participants, bases and market creatures through the managers'
 * static instances and by searching the world by type. Exact counts and tunings are asserted, so a
 * deliberate change to the scene's content has to be made here too.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/ui/Text.h"
#include "foundation/participant/PlayerState_Zumbrel.h"
#include "engine/render/TextMesh3D.h"
#include "foundation/kit/SceneIndex.h"
#include "foundation/participant/Player_Zumbrel.h"
#include "foundation/participant/PlayersManager_Zumbrel.h"
#include "foundation/save/YG2.h"
#include "scenes/GameScenes.h"
#include "tests/support/TestWorld.h"
#include "zumbrel_mode/base/Base_Zumbrel.h"
#include "zumbrel_mode/base/ZumbrelPoint.h"
#include "zumbrel_mode/bots/NPCController_Zumbrel.h"
#include "zumbrel_mode/combat/CombatNPC_Holder.h"
#include "zumbrel_mode/combat/Combat_Zumbrel.h"
#include "zumbrel_mode/creatures/Carry.h"
#include "zumbrel_mode/creatures/ZumbrelHeadInfo.h"
#include "zumbrel_mode/creatures/ZumbrelInWorld.h"
#include "zumbrel_mode/creatures/ZumbrelManager.h"
#include "zumbrel_mode/kit/SessionInfo.h"

using namespace zumbrel;

namespace {

class ZumbrelSceneContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The order matters: saves first, then the scene list, since OpenScene picks a scene by
        // index out of what was registered. A fatal failure in SetUp makes gtest skip the test
        // body, so the tests may use manager without a null check.
        YG::YG2::StartUp(tw.world());
        scenes::RegisterGameScenes(tw.world());
        ASSERT_TRUE(tw->OpenScene(scenes::ToInt(scenes::SceneIndex::Zumbrel)));
        // Gives the scene's objects some frames to run before the static instances are read.
        tw.Step(0.5f);
        manager = ZumbrelManager::instance.Get();
        ASSERT_NE(manager, nullptr);
    }
    testing_support::TestWorld tw;
    // Borrowed from the open scene, not owned by the fixture.
    ZumbrelManager* manager = nullptr;
};

TEST_F(ZumbrelSceneContentTest, TheSceneHoldsTheMarketTheBasesAndTheBonuses) {
    // Covers what was logged while SetUp loaded and ran the scene. The dump is printed only on
    // failure.
    EXPECT_EQ(tw.log().Count(engine::LogLevel::Error), 0) << tw.log().Dump();
    Player_Zumbrel* real = foundation::PlayersManager_Zumbrel::instance->realPlayer.Get();
    ASSERT_NE(real, nullptr);
    Base_Zumbrel* home = manager->playerBase.Get();
    ASSERT_NE(home, nullptr);
    // Base and player point at each other, so both directions are checked here and again for the
    // bots below.
    EXPECT_EQ(real->mainBase.Get(), home);
    EXPECT_EQ(home->owner.Get(), real);
    EXPECT_NE(real->GetComponent<Carry>(), nullptr);

    // 18 slots, slot i with id i: nine open on the ground, nine on the closed second floor.
    ASSERT_EQ(home->zumbrelPoints.size(), 18u);
    for (int i = 0; i < 18; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(home->zumbrelPoints[size_t(i)]->id, i);
        EXPECT_EQ(home->zumbrelPoints[size_t(i)]->isUnlock, i < 9);
    }
    EXPECT_FALSE(home->_2floor->activeSelf());
    EXPECT_FALSE(home->isLocked);
    EXPECT_FALSE(home->laserWall->activeSelf());
    EXPECT_FALSE(home->_obstacleAICollider->carving);
    EXPECT_EQ(home->lockTitle->text(), "Lock the base");
    EXPECT_TRUE(home->_sirena);

    // A base for every bot seat; the bots of the scene own the first ones and wait at them.
    std::vector<Base_Zumbrel*> bases = tw->FindObjectsOfType<Base_Zumbrel>();
    // Nine matches the participants counted in the bots' test: the real player and eight bots.
    EXPECT_EQ(bases.size(), 9u);
    for (auto& p : foundation::PlayersManager_Zumbrel::instance->allPlayers) {
        if (p->thisRealPlayer) continue;
        ASSERT_TRUE(p->mainBase);
        EXPECT_NE(p->mainBase.Get(), home);
        // A base has a single owner, so this also proves that no two bots share a base.
        EXPECT_EQ(p->mainBase->owner.Get(), p.Get());
        EXPECT_LT(glm::distance(p->transform()->GetPosition(), p->mainBase->transform()->GetPosition()), 15.0f);
    }

    // The market ring is full, every creature labelled.
    std::vector<ZumbrelInWorld*> ring = tw->FindObjectsOfType<ZumbrelInWorld>();
    // What remains has no slot, which is how a market creature is told from one on a base. Without
    // this step the one to three creatures on each bot base would swell the count of eight.
    std::erase_if(ring, [](ZumbrelInWorld* z) { return bool(z->zumbrelPoint); });  // the bots' own
    EXPECT_EQ(ring.size(), 8u);
    for (ZumbrelInWorld* z : ring) {
        ZumbrelHeadInfo* label = z->_zumbrelHeadInfo.Get();
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->_zumbrelNameView->text(), z->zumbrel->zumbrelName);
        EXPECT_EQ(label->_priceView->text().substr(0, 1), "$");
        EXPECT_FALSE(label->_rareView->text().empty());
    }
    EXPECT_TRUE(SessionInfo::MoneyX2());
    EXPECT_TRUE(SessionInfo::LuckyX2());
}

TEST_F(ZumbrelSceneContentTest, TheCharactersAnimatorShowsTheHandsCarrying) {
    Player_Zumbrel* real = foundation::PlayersManager_Zumbrel::instance->realPlayer.Get();
    ASSERT_NE(real, nullptr);
    ASSERT_NE(real->animator.Get(), nullptr);
    std::vector<ZumbrelInWorld*> ring = tw->FindObjectsOfType<ZumbrelInWorld>();
    std::erase_if(ring, [](ZumbrelInWorld* z) { return bool(z->zumbrelPoint); });
    ASSERT_FALSE(ring.empty());
    // Exactly the price, the smallest balance that should cover the purchase made by Action below.
    YG::YG2::saves.playerData.wallet.money = ring[0]->zumbrel->price;

    // On a creature without a slot, Action with enough money puts it into the player's hands, and
    // the animator's flag has to follow.
    ring[0]->Action(real);
    ASSERT_TRUE(real->GetComponent<Carry>()->IsCarrying());
    EXPECT_TRUE(real->animator->GetBool("isCarry"));
    EXPECT_EQ(tw.log().Count(engine::LogLevel::Warning, "does not exist"), 0) << tw.log().Dump();
}

TEST_F(ZumbrelSceneContentTest, EightBotsPlayBesideTheRealPlayerEachWithItsBaseBatAndBrain) {
    // The real player holds index 0, so the loop over the bots starts at 1.
    const auto& players = foundation::PlayersManager_Zumbrel::instance->allPlayers;
    ASSERT_EQ(players.size(), 9u);
    EXPECT_TRUE(players[0]->thisRealPlayer);
    for (size_t i = 1; i < players.size(); ++i) {
        Player_Zumbrel* bot = players[i].Get();
        SCOPED_TRACE(bot->nickname);
        EXPECT_FALSE(bot->thisRealPlayer);
        // The ASSERT lines guard the dereferences after them. One that fails ends the whole test,
        // leaving the remaining bots unchecked; the trace names the bot.
        ASSERT_TRUE(bot->_nicknameView);
        EXPECT_EQ(bot->_nicknameView->text(), bot->nickname);
        EXPECT_NE(bot->GetComponent<engine::NavMeshAgent>(), nullptr);
        EXPECT_TRUE(bot->agent);
        EXPECT_NE(bot->GetComponent<PlayerState_Zumbrel>(), nullptr);
        EXPECT_NE(bot->GetComponent<Carry>(), nullptr);
        ASSERT_TRUE(bot->combat);
        auto* holder = bot->GetComponent<CombatNPC_Holder>();
        ASSERT_NE(holder, nullptr);
        ASSERT_TRUE(holder->_weapon);
        // An empty weapon holder would pass the line above; a child shows that a bat really hangs
        // on it.
        EXPECT_GT(holder->_weapon->transform()->childCount(), 0);
        auto* brain = bot->GetComponent<NPCController_Zumbrel>();
        ASSERT_NE(brain, nullptr);
        EXPECT_EQ(bot->npcController.Get(), brain);
        // These are the tunings the scene gives each bot, compared one by one so that a bot set up
        // differently stands out.
        EXPECT_FLOAT_EQ(brain->wanderDuration, 5);
        EXPECT_FLOAT_EQ(brain->sphereCheckInterval, 5);
        EXPECT_FLOAT_EQ(brain->globalWithPointInterval, 30);
        EXPECT_FLOAT_EQ(brain->unboughtSearchInterval, 20);
        EXPECT_FLOAT_EQ(brain->globalSearchInterval, 30);
        EXPECT_FLOAT_EQ(brain->wanderRadius, 10);
        EXPECT_FLOAT_EQ(brain->sphereRadius, 3);
        engine::Animator* animator = bot->animator.Get();
        ASSERT_NE(animator, nullptr);
        // Parameters are looked up by hash, so a misspelt name shows up only as a missing
        // parameter. Presence is tested here, not the values.
        for (const char* name : {"Magnitude", "isGrounded", "isRunning", "Attack"})
            EXPECT_TRUE(animator->HasParameter(engine::Animator::StringToHash(name))) << name;
        // Every bot base starts with something to steal.
        int filled = 0;
        // One to three is the range of the random fill that BotBaseTest checks over many rounds.
        for (const auto& point : bot->mainBase->zumbrelPoints) filled += point->HasZumbrel() ? 1 : 0;
        EXPECT_GE(filled, 1);
        EXPECT_LE(filled, 3);
    }
}

}  // namespace
