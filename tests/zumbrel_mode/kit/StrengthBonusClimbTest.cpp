/*
 * Plays a strength bonus against the climbing component in a simulated world. Each test lets time
 * pass beyond the bonus's 180 seconds and compares the current and the default ladder strength
 * before and after. The bonus lifts both from 5 to 10, and the climb may exist before the bonus or
 * appear while it runs.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "foundation/participant/ClimbSteps.h"
#include "foundation/texts/TextCatalog.h"
#include "scenes/prefabs/ClimbPrefabs.h"
#include "tests/zumbrel_mode/ZumbrelFixture.h"
#include "zumbrel_mode/kit/SessionInfo.h"

namespace {

class StrengthBonusClimbTest : public zumbrel_test::ZumbrelFixture {
protected:
    zumbrel::ClimbSteps* AddClimb() { return scenes::prefabs::AddClimbing(tw.world(), rig, nullptr, texts).climb; }
    foundation::TextCatalog texts;
};

}  // namespace

TEST_F(StrengthBonusClimbTest, TheTimedBonusRaisesTheClimbForItsThreeMinutesAndItsEndNeverLeavesItNegative) {
    BuildStage();
    zumbrel::ClimbSteps* climb = AddClimb();
    auto* bonuses = tw->CreateGameObject("Bonuses")->AddComponent<zumbrel::SessionInfo>();
    tw.Frames(1);
    bonuses->AddBonusType(zumbrel::BonusType_Zumbrel::Strength);
    EXPECT_FLOAT_EQ(climb->ladderStrength, 10);
    EXPECT_FLOAT_EQ(climb->_defaultLadderStrength, 10);
    // Still on a ladder, worn to 2, when the bonus runs out.
    tw.Step(170);
    state().onLadder = true;
    climb->_canCheckLadder = false;
    // Taking the bonus's 5 from 2 would give -3, so the current strength stops at 0.1 while the
    // default returns to 5.
    climb->ladderStrength = 2;
    tw.Step(11);
    EXPECT_FALSE(bonuses->strengthActive);
    EXPECT_FLOAT_EQ(climb->_defaultLadderStrength, 5);
    EXPECT_FLOAT_EQ(climb->ladderStrength, 0.1f);
}

TEST_F(StrengthBonusClimbTest, APlayerArrivingWhileTheBonusRunsGetsItAndLosesOnlyItAtTheEnd) {
    BuildStage();
    auto* bonuses = tw->CreateGameObject("Bonuses")->AddComponent<zumbrel::SessionInfo>();
    tw.Frames(1);
    bonuses->AddBonusType(zumbrel::BonusType_Zumbrel::Strength);
    tw.Step(60);
    zumbrel::ClimbSteps* climb = AddClimb();  // the player of the next scene
    tw.Frames(1);
    EXPECT_FLOAT_EQ(climb->ladderStrength, 10);
    // 60 + 121 = 181 s since the bonus began; the climb's later arrival does not restart the time.
    tw.Step(121);
    EXPECT_FLOAT_EQ(climb->ladderStrength, 5);
    EXPECT_FLOAT_EQ(climb->_defaultLadderStrength, 5);
}
