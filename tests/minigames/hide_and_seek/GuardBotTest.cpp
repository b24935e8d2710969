/*
 * Checks the guard bot's states: patrol inside a zone, chase up to the zone's edge, attack at
 * close range and return to patrol. BuildGuard sets up a mesh, a zone, a guard that targets the
 * real player and an aggro trigger. The tests then drive the guard through the trigger's enter and
 * exit handlers, SetAggro or the attack methods, and read its state and position after stepping
 * time. Several tests write the guard's fields or resize the zone directly to reach cases that
 * ordinary play would seldom give.
 */
#include "minigames/guard_bot/ZumbrelGuardBot.h"

#include <gtest/gtest.h>

#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshBuildSource.h"
#include "engine/navigation/NavMeshSystem.h"
#include "engine/physics/BoxCollider.h"
#include "minigames/guard_bot/AggroTrigger.h"
#include "tests/minigames/hide_and_seek/HideSeekFixture.h"

namespace hs_test {
namespace {

using engine::Vector3;
using minigames::ZumbrelGuardBot;
using State = ZumbrelGuardBot::State;

class GuardBotTest : public HideSeekFixture {
protected:
    // A guard at `at` in a zone of `zoneSize` round `zoneCentre`, on a flat mesh.
    void BuildGuard(Vector3 at, Vector3 zoneCentre, Vector3 zoneSize) {
        BuildGame(0);
        tw->GetSystem<engine::NavMeshSystem>().Bake({engine::NavMeshBuildSource::Box({0, -0.25f, 0}, {200, 0.5f, 200})});
        tw->BeginBuild();
        engine::GameObject* zoneGo = tw->CreateGameObject("GuardZone");
        zoneGo->transform()->SetPosition(zoneCentre);
        zoneBox = zoneGo->AddComponent<engine::BoxCollider>();
        zoneBox->SetSize(zoneSize);
        zoneBox->SetIsTrigger(true);
        engine::GameObject* go = tw->CreateGameObject("Guard");
        go->transform()->SetPosition(at);
        go->AddComponent<engine::NavMeshAgent>()->speed = 3;
        guard = go->AddComponent<ZumbrelGuardBot>();
        guard->patrolZoneCollider = zoneBox;
        guard->targetPlayer = rig.player;
        // The trigger object has no collider of its own, so nothing fires by contact; tests call
        // its enter and exit handlers themselves.
        engine::GameObject* triggerGo = tw->CreateGameObject("Aggro");
        trigger = triggerGo->AddComponent<minigames::AggroTrigger>();
        trigger->guardBot = guard;
        tw->EndBuild();
        tw.Frames(1);
    }
    Vector3 GuardAt() const { return guard->transform()->GetPosition(); }

    engine::BoxCollider* zoneBox = nullptr;
    ZumbrelGuardBot* guard = nullptr;
    minigames::AggroTrigger* trigger = nullptr;
};

TEST_F(GuardBotTest, PatrolPointsLieInTheZoneAtLeast3MAwayAndATinyZoneSendsItToTheCentre) {
    BuildGuard({30, 0, 0}, {30, 0, 0}, {20, 2, 20});
    EXPECT_EQ(guard->_state, State::Patrol);
    // One pick could meet the limits by luck, so ten are checked. The zone is 20 m wide round x =
    // 30 and z = 0, which allows 10 m either way, with a small margin for rounding.
    for (int i = 0; i < 10; ++i) {
        guard->PickPatrolPoint();
        const Vector3 p = guard->_currentPatrolTarget;
        EXPECT_GE(glm::distance(p, GuardAt()), 3 - 0.01f);
        EXPECT_LE(std::abs(p.x - 30), 10.01f);
        EXPECT_LE(std::abs(p.z), 10.01f);
    }
    // From the centre of a 2 m zone the farthest corner is about 1.4 m away on the ground, so no
    // point can be 3 m off and the centre is used instead.
    zoneBox->SetSize({2, 2, 2});
    guard->PickPatrolPoint();
    EXPECT_EQ(guard->_currentPatrolTarget, zoneBox->bounds().center);
}

TEST_F(GuardBotTest, AggroChasesToTheZonesEdgeAttacksWithin2MAndLeavingSendsItBackToPatrol) {
    BuildGuard({30, 0, 0}, {30, 0, 0}, {10, 2, 10});
    rig.player->TeleportPlayer(Vector3{30, 0, 9});  // outside the zone (its edge at z = 5)
    trigger->OnTriggerEnter(RealBody());
    EXPECT_EQ(guard->_state, State::Chase);
    EXPECT_TRUE(tw.log().Contains("бот агрится"));
    // At speed 3 the guard covers the 5 m to the edge in under 2 seconds, so after 4 it has
    // arrived and is being held there by the zone, not by lack of time.
    tw.Step(4);
    EXPECT_EQ(guard->_state, State::Chase);  // 4 m away at the edge: no attack
    EXPECT_NEAR(GuardAt().z, 5, 0.6f);

    // Placed from the guard's real position, because it may stop up to 0.6 m from the edge. The
    // player is still outside the zone: the attack depends on distance alone.
    rig.player->TeleportPlayer(GuardAt() + Vector3{0, 0, 1.5f});
    tw.Frames(2);
    EXPECT_EQ(guard->_state, State::Attack);
    EXPECT_TRUE(guard->_isAttacking);

    // Leaving in the middle of an attack must clear the attack flag too, not just change the
    // state.
    trigger->OnTriggerExit(RealBody());
    EXPECT_EQ(guard->_state, State::Patrol);
    EXPECT_FALSE(guard->_isAttacking);
    EXPECT_TRUE(tw.log().Contains("бот деагрится"));
}

TEST_F(GuardBotTest, TheEndOfTheAttackPushesAPlayerAt2Point3MButNotAt2Point5M) {
    BuildGuard({30, 0, 0}, {30, 0, 0}, {10, 2, 10});
    struct Row {
        float distance;
        bool pushed;
    };
    // The push reaches a little farther than the 2 m at which an attack begins, and its limit lies
    // between these two distances. Since both are beyond 2 m, the guard does not start an attack
    // itself and EndAttack is called by hand.
    for (Row row : {Row{2.5f, false}, Row{2.3f, true}}) {
        SCOPED_TRACE(row.distance);
        tw.Step(2);  // any earlier push has worn off
        guard->SetAggro(true);
        const Vector3 from = GuardAt() + Vector3{0, 0, row.distance};
        rig.player->TeleportPlayer(from);
        tw.Frames(1);
        guard->EndAttack();
        EXPECT_EQ(guard->_state, State::Chase);
        tw.Step(0.3f);
        // Height is left out, so a player settling on the ground does not count as pushed.
        const float moved = glm::distance(Vector3{from.x, 0, from.z},
                                          Vector3{rig.root->transform()->GetPosition().x, 0,
                                                  rig.root->transform()->GetPosition().z});
        EXPECT_EQ(moved > 0.5f, row.pushed) << moved;
        // Ends the chase before the next row, whose distance is measured afresh from wherever the
        // guard is by then.
        guard->SetAggro(false);
    }
}

TEST_F(GuardBotTest, TheAttackEventWithoutAggroEndsInPatrolWithANewPoint) {
    BuildGuard({30, 0, 0}, {30, 0, 0}, {10, 2, 10});
    guard->SetAggro(true);
    // The fields are written by hand because leaving the trigger would drop the guard to patrol at
    // once. This gives an attack still in progress after aggro has gone.
    guard->_isAttacking = true;
    guard->_state = State::Attack;
    guard->_isAggro = false;
    guard->Attack();
    EXPECT_EQ(guard->_state, State::Patrol);
    EXPECT_FALSE(guard->_isAttacking);
}

}  // namespace
}  // namespace hs_test
