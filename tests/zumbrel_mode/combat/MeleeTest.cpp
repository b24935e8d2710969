/*
 * Tests melee hits between the rig's player and bots whose brains are switched off, so that they
 * stay where they are put. A swing is started with Attack() and lands when its animation reaches
 * the hit moment, while AttackAction() lands the hit directly. Results are read from the "PUSH!"
 * lines in the log and from the ragdoll flag of those who were hit. The last test instead watches
 * a bot's bat over many timed checks to estimate how often it swings.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "foundation/participant/PlayerState_Zumbrel.h"
#include "foundation/participant/Player_Zumbrel.h"
#include "scenes/ZumbrelPrefabs.h"
#include "scenes/prefabs/ZumbrelPlayer.h"
#include "tests/zumbrel_mode/ZumbrelFixture.h"
#include "zumbrel_mode/bots/NPCController_Zumbrel.h"
#include "zumbrel_mode/combat/CombatNPC_Holder.h"
#include "zumbrel_mode/combat/Combat_Zumbrel.h"
#include "zumbrel_mode/creatures/Carry.h"
#include "zumbrel_mode/creatures/ZumbrelInWorld.h"

using namespace zumbrel_test;
using engine::LogLevel;
using engine::Vector3;
using zumbrel::Player_Zumbrel;

namespace {

class MeleeTest : public ZumbrelFixture {
protected:
    // A bot standing still (its brain switched off).
    Player_Zumbrel* StillBot(Vector3 at) {
        Player_Zumbrel* b = scenes::prefabs::BuildZumbrelBot(tw.world(), at);
        auto* brain = b->GetComponent<zumbrel::NPCController_Zumbrel>();
        brain->SetEnabled(false);
        tw.Frames(1);
        // Comes after the first frame, so that it also ends any coroutine started during that
        // frame.
        brain->StopAllCoroutines();
        return b;
    }
    // Swings of bot `b` (its bat shown) over `checks` checks of 2 s.
    int CountSwings(Player_Zumbrel* b, int checks) {
        auto* holder = b->GetComponent<zumbrel::CombatNPC_Holder>();
        int swings = 0;
        // Starting from the current state keeps a bat that is already out from being counted as a
        // new swing.
        bool shown = holder->_weapon->activeSelf();
        // At 60 frames a second, 120 frames make one 2 s check, so 50 checks run 6000 frames. The
        // count only fits if the holder's delay is fixed at 2 s beforehand.
        for (int frame = 0; frame < 120 * checks; ++frame) {
            tw.Frames(1);
            bool now = holder->_weapon->activeSelf();
            // Only the change from hidden to shown counts, so a bat that stays visible for many
            // frames is still one swing.
            if (now && !shown) ++swings;
            shown = now;
        }
        return swings;
    }
    bool Down(Player_Zumbrel* p) { return p->GetComponent<zumbrel::PlayerState_Zumbrel>()->isRagdoll; }
};

TEST_F(MeleeTest, AHitPushesEveryOtherParticipantInReachOnce) {
    BuildStage();
    Player_Zumbrel* near = StillBot({2, 0, 0});
    Player_Zumbrel* twoColliders = StillBot({0, 0, 2.5f});
    // Gives this bot a second collider within reach. The hit finds it twice but must push it once,
    // hence the expected count of 2 and not 3.
    twoColliders->gameObject()->AddComponent<engine::BoxCollider>()->SetCenter({0, 1.5f, 0});
    Player_Zumbrel* far = StillBot({6, 0, 0});
    tw.Frames(2);
    tw.log().Clear();

    // The swing's hit moment comes from the animation.
    rig.player->combat->Attack();
    tw.Step(0.6f);
    EXPECT_EQ(tw.log().Count(LogLevel::Info, "PUSH!"), 2) << tw.log().Dump();
    EXPECT_TRUE(Down(near));
    EXPECT_TRUE(Down(twoColliders));
    EXPECT_FALSE(Down(far));
    EXPECT_FALSE(Down(rig.player));

    // A hit with nobody in reach still whooshes and harms nobody.
    tw.log().Clear();
    far->combat->AttackAction();
    EXPECT_EQ(tw.log().Count(LogLevel::Info, "PUSH!"), 0);
}

TEST_F(MeleeTest, ACarrierCannotSwingAndAHitCarrierDropsTheCreature) {
    BuildStage();
    Player_Zumbrel* thief = StillBot({2, 0, 0});
    auto definition = std::make_shared<zumbrel::Zumbrel>();
    definition->id = "pebble";
    auto* creature = tw->Instantiate(scenes::MakeZumbrelPrefab(*definition))->GetComponent<zumbrel::ZumbrelInWorld>();
    creature->Init(definition, nullptr, nullptr, true);
    // Puts the creature straight into the thief's hands, without a base or an owner to steal it
    // from.
    thief->GetComponent<zumbrel::Carry>()->SetStealZumbrel(creature);
    tw.Frames(1);
    tw.log().Clear();

    // The thief swings before he is hit, while his hands are still full. The player stands 2 m
    // away, within reach, so the missing push is due to the load and not to the distance.
    thief->combat->Attack();
    tw.Step(0.6f);
    EXPECT_FALSE(tw.log().Contains("PUSH!"));
    EXPECT_FALSE(Down(rig.player));

    rig.player->combat->Attack();
    tw.Step(0.6f);
    EXPECT_TRUE(Down(thief));
    EXPECT_FALSE(thief->GetComponent<zumbrel::Carry>()->IsCarrying());
}

// The real player has a layer of his own; a bot's reach test and its hit still find him.
TEST_F(MeleeTest, ABotSeesTheRealPlayerNearAndItsHitKnocksHimDown) {
    BuildStage();
    Player_Zumbrel* b = StillBot({1.5f, 0, 0});
    EXPECT_TRUE(b->GetComponent<zumbrel::CombatNPC_Holder>()->HasOtherPlayersNearby());
    tw.log().Clear();
    b->combat->AttackAction();
    EXPECT_EQ(tw.log().Count(LogLevel::Info, "PUSH!"), 1) << tw.log().Dump();
    EXPECT_TRUE(Down(rig.player));
}

TEST_F(MeleeTest, ABotSwingsOnAboutAThirdOfItsChecksOnlyWithSomeoneNear) {
    BuildStage();
    rig.player->transform()->SetPosition({30, 0, 30});
    Player_Zumbrel* b = StillBot({0, 0, 0});
    // Equal bounds take the chance out of the waiting time and leave only the draw that decides
    // whether to swing.
    b->GetComponent<zumbrel::CombatNPC_Holder>()->SetNewDelayRange(2, 2);
    tw.Step(21);  // the first wait, drawn before the change
    EXPECT_EQ(CountSwings(b, 50), 0);
    StillBot({1.5f, 0, 0});
    // A third of 200 checks is about 67 swings. The bounds of 50 and 90 leave room for chance on
    // both sides.
    int near = CountSwings(b, 200);
    EXPECT_GE(near, 50);
    EXPECT_LE(near, 90);
}

}  // namespace
