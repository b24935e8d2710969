/*
 * Drives the billboard's two countdowns through simulated time and checks its label and the events
 * it raises. SetUp counts the static legendary and mythic events and puts the board and its label
 * on one object. The test then steps through both periods, a stopped clock and a one-second
 * period.
 */
#include <gtest/gtest.h>

#include "engine/render/TextMesh3D.h"
#include "singing_mode/displays/BillboardUIEvents.h"
#include "singing_mode/displays/TextDisplayEvents.h"
#include "tests/support/TestWorld.h"

namespace {

class BillboardTest : public ::testing::Test {
protected:
    void SetUp() override {
        legendary = singing::TextDisplayEvents::LegendaryEggCanBeSpawned.Subscribe([this](bool) { ++legendaryCalls; });
        mythic = singing::TextDisplayEvents::MythicEggCanBeSpawned.Subscribe([this](bool) { ++mythicCalls; });
        tw->BeginBuild();
        engine::GameObject* go = tw->CreateGameObject("Billboard");
        label = go->AddComponent<engine::TextMesh3D>();
        board = go->AddComponent<singing::BillboardUIEvents>();
        board->targetText = label;
        tw->EndBuild();
    }
    void TearDown() override {
        // The events are static and outlive the fixture, while the handlers capture this. Left
        // subscribed, they would write to a dead object in a later test.
        singing::TextDisplayEvents::LegendaryEggCanBeSpawned.Unsubscribe(legendary);
        singing::TextDisplayEvents::MythicEggCanBeSpawned.Unsubscribe(mythic);
    }
    testing_support::TestWorld tw;
    engine::TextMesh3D* label = nullptr;
    singing::BillboardUIEvents* board = nullptr;
    int legendaryCalls = 0, mythicCalls = 0;
    engine::EventConnection legendary = 0, mythic = 0;
};

TEST_F(BillboardTest, TheCountersAnnounceTheirEggsAndStartAgainNeverShowingZero) {
    // Just over one second gives one tick: 60 becomes 59 and 120 becomes 119.
    tw.Step(1.01f);
    EXPECT_EQ(label->text(), "Legendary egg: 59s\nMythic egg: 119s");
    // The sixtieth tick ends the legendary count, which announces and shows 60 again at once,
    // while the mythic count stands at 120 - 60 = 60.
    tw.Step(59.0f);
    EXPECT_EQ(legendaryCalls, 1);
    EXPECT_EQ(mythicCalls, 0);
    EXPECT_EQ(label->text(), "Legendary egg: 60s\nMythic egg: 60s");
    tw.Step(60.0f);
    EXPECT_EQ(legendaryCalls, 2);
    EXPECT_EQ(mythicCalls, 1);
    EXPECT_EQ(label->text(), "Legendary egg: 60s\nMythic egg: 120s");

    // With time stopped, five seconds bring no tick and no call.
    tw->SetTimeScale(0);
    tw.Step(5.0f);
    EXPECT_EQ(legendaryCalls, 2);
    tw->SetTimeScale(1);
    board->gameObject()->SetActive(false);
    board->gameObject()->SetActive(true);
    EXPECT_EQ(board->currentTimeToSpawnLegendary, 60);
    // InitializeTimers follows the change so that the new period counts. Three ticks then add
    // three calls to the earlier one: 1 + 3 = 4.
    board->timeToSpawnMythic = 1;
    board->InitializeTimers();
    tw.Step(3.0f);
    EXPECT_EQ(mythicCalls, 4) << "a period of 1 announces on every tick";
}

}  // namespace
