// The hub's course portals: which vehicle opens which lock, and a pickup's re-read through the
// manager.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "foundation/save/YG2.h"
#include "hub_world/courses/MissionManager.h"
#include "hub_world/courses/MissionPortal.h"
#include "tests/support/TestWorld.h"

namespace {

using hub::MissionPortal;

// Follows each portal through three states: the saves at the start, both vehicles owned, and both
// taken away again.
TEST(MissionPortalTest, ACoursePortalUnlocksWithItsVehicleAndStaysUnlocked) {
    enum Kind { Pogo, Bicycle, Umbrella, Plain };
    const struct {
        Kind kind;
        // Each vehicle portal is tried with only the other vehicle, which must leave it locked,
        // and with its own. The umbrella and plain portals open with neither.
        bool pogo, bicycle, unlockedAtStart;
    } cases[] = {
        {Pogo, false, true, false},     {Pogo, true, false, true},     {Bicycle, true, false, false},
        {Bicycle, false, true, true},   {Umbrella, false, false, true}, {Plain, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.pogo << c.bicycle);
        testing_support::TestWorld tw;
        YG::YG2::StartUp(tw.world());
        YG::YG2::saves.playerData = {};
        YG::YG2::saves.playerData.pogoStickEquiped = c.pogo;
        YG::YG2::saves.playerData.bicycleEquiped = c.bicycle;
        tw->BeginBuild();
        hub::MissionManager* manager = tw->CreateGameObject("MissionManager")->AddComponent<hub::MissionManager>();
        MissionPortal* portal = tw->CreateGameObject("Portal")->AddComponent<MissionPortal>();
        // Plain sets none of the three flags, which makes it a portal tied to no vehicle.
        portal->thisPogo = c.kind == Pogo;
        portal->thisBicycle = c.kind == Bicycle;
        portal->thisUmbrella = c.kind == Umbrella;
        engine::GameObject* sign = tw->CreateGameObject("Lock");
        portal->_lockText = sign;
        // The manager checks the portals in this list, so the portal has to be in it for the later
        // re-reads to reach it.
        manager->missionPortal.emplace_back(portal);
        tw->EndBuild();
        tw.Frames(1);
        EXPECT_EQ(portal->isUnlock, c.unlockedAtStart);
        // The sign is the reverse of the lock state: shown while locked, hidden once open.
        EXPECT_EQ(sign->activeSelf(), !c.unlockedAtStart);

        // The vehicle picked up in the hub: the pickup asks the manager to look again.
        YG::YG2::saves.playerData.pogoStickEquiped = true;
        YG::YG2::saves.playerData.bicycleEquiped = true;
        // Changing the saves does not reach the portal by itself; this call makes it read them
        // again.
        hub::MissionManager::instance->CheckAllMissionPortals();
        EXPECT_TRUE(portal->isUnlock);
        EXPECT_FALSE(sign->activeSelf());

        YG::YG2::saves.playerData.pogoStickEquiped = false;
        YG::YG2::saves.playerData.bicycleEquiped = false;
        // Unlocking goes one way: a re-read with both flags cleared must not lock the portal
        // again.
        manager->CheckAllMissionPortals();
        EXPECT_TRUE(portal->isUnlock);
    }
}

// With none of the vehicle flags set, Action goes straight to goToSceneId. No manager and no lock
// sign exist here, so such a portal has to work without them.
TEST(MissionPortalTest, APortalThatIsNoCoursePortalLoadsItsScene) {
    testing_support::TestWorld tw;
    YG::YG2::StartUp(tw.world());
    tw->RegisterScene(7, "Elsewhere", [](engine::World&) {});
    MissionPortal* portal = tw->CreateGameObject("Portal")->AddComponent<MissionPortal>();
    portal->goToSceneId = 7;
    portal->Action();
    // The index is read a frame after the request, once the new scene is active.
    tw.Frames(1);
    EXPECT_EQ(tw->activeSceneIndex(), 7);
}

}  // namespace
