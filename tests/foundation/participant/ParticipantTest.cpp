/*
 * Checks the participant's own state on a freshly built stage: speed and jump bonuses, the pet
 * multiplier, being knocked down, and the return from a death zone. Tests change the state through
 * the player's methods and read the result from the components it drives, such as movement speed
 * and the capsule.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "foundation/kit/PlayerCharacteristic_Zumbrel.h"
#include "foundation/participant/DeathZone_Zumbrel.h"
#include "foundation/participant/PetPoints.h"
#include "foundation/participant/PlayerMovement_Zumbrel.h"
#include "foundation/participant/Player_Zumbrel.h"
#include "tests/zumbrel_mode/ZumbrelFixture.h"

using namespace engine;
using zumbrel::Player_Zumbrel;

namespace {

class ParticipantTest : public zumbrel_test::ZumbrelFixture {
protected:
    void SetUp() override { BuildStage(); }
    // Reads the speed from the movement component, so the checks cover what the character really
    // moves with and not just the player's flags.
    float Speed() const { return rig.root->GetComponent<zumbrel::PlayerMovement_Zumbrel>()->currentMoveSpeed; }
};

}  // namespace

TEST_F(ParticipantTest, TheLastSpeedChangeDecides) {
    rig.player->additionalAttributes.speed = 0.5f;  // base 1.5
    enum class Change { X2, Slow };
    struct Case {
        Change change;
        bool on;
        float speed;
    };
    // Every change is worked out from the base of 1.5: doubled 3.0, slowed by 0.75 to 1.125. The
    // second row would be 2.25 if the factors were combined, and the third returns to 1.5, not to
    // the doubled speed that came before.
    const Case cases[] = {
        {Change::X2, true, 3.0f},    {Change::Slow, true, 1.125f}, {Change::Slow, false, 1.5f},
        {Change::X2, true, 3.0f},    {Change::X2, false, 1.5f},
    };
    for (const Case& c : cases) {
        if (c.change == Change::X2)
            rig.player->SetX2Speed(c.on);
        else
            rig.player->SetSlowSpeed(c.on);
        EXPECT_FLOAT_EQ(Speed(), c.speed);
    }
    // Sets the flag without applying it; UpdateDisplayAttribute then has to derive the speed from
    // the flag, giving 3.0 again.
    rig.player->thisX2Speed = true;
    rig.player->UpdateDisplayAttribute(true);
    EXPECT_FLOAT_EQ(Speed(), 3.0f);

    auto* characteristic = rig.root->GetComponent<zumbrel::PlayerCharacteristic_Zumbrel>();
    rig.player->SetX2Jump(true);
    EXPECT_FLOAT_EQ(characteristic->PLAYER_JUMP_STRENGTH, 20.0f);
    rig.player->SetX2Jump(false);
    EXPECT_FLOAT_EQ(characteristic->PLAYER_JUMP_STRENGTH, 10.0f);
}

TEST_F(ParticipantTest, TheMultiplierIsTheSumOfThePetsOnThePetPoints) {
    // The negative value stands for a point without a pet. It still joins the list, so the sum
    // must skip an empty point: 0.5 + 1.5 = 2.
    for (float m : {0.5f, 1.5f, -1.0f}) {
        auto* point = tw->CreateGameObject("PetPoint", rig.root->transform())->AddComponent<minigames::PetPoints>();
        if (m >= 0) {
            auto pet = std::make_shared<minigames::Pet>();
            pet->multiplier = m;
            point->pet = pet;
        }
        rig.player->petsPoints.emplace_back(point);
    }
    rig.player->UpdatePetsCharacteristics();
    EXPECT_FLOAT_EQ(rig.player->multiplier, 2.0f);
}

TEST_F(ParticipantTest, APushThrowsTheParticipantDownOnceAndItStandsUp3Point5SecondsLater) {
    int knockedDown = 0;
    rig.player->knockedDown.Subscribe([&] { ++knockedDown; });
    rig.player->Push({-2, 0, 0}, 10, false);
    EXPECT_TRUE(state().isRagdoll);
    // The capsule is off for as long as the ragdoll lasts and comes back when the participant
    // stands up.
    EXPECT_FALSE(rig.capsule->enabled());
    EXPECT_EQ(knockedDown, 1);
    EXPECT_TRUE(tw.log().Contains("PUSH!"));

    tw.Step(2);
    rig.player->Push({-2, 0, 0}, 10, false);  // already down: ignored, the time is not extended
    EXPECT_EQ(knockedDown, 1);
    // 2 + 1.4 = 3.4 s, just before the 3.5 s end; the next 0.2 s passes it. Had the second push
    // restarted the time, the ragdoll would last until 5.5 s.
    tw.Step(1.4f);
    EXPECT_TRUE(state().isRagdoll);
    tw.Step(0.2f);
    EXPECT_FALSE(state().isRagdoll);
    EXPECT_TRUE(rig.capsule->enabled());
}

TEST_F(ParticipantTest, TheDeathZoneReturnsOnlyTheRealPlayerToItsSpawn) {
    tw->BeginBuild();
    GameObject* zone = tw->CreateGameObject("DeathZone");
    zone->transform()->SetPosition({20, 0, 0});
    auto* box = zone->AddComponent<BoxCollider>();
    box->SetIsTrigger(true);
    // A 4 m cube centred at x = 20 covers x from 18 to 22, well away from the origin and from the
    // spawn point used below.
    box->SetSize({4, 4, 4});
    zone->AddComponent<zumbrel::DeathZone_Zumbrel>();
    tw->EndBuild();
    Player_Zumbrel* bot = scenes::prefabs::BuildZumbrelBot(tw.world(), {0, 0, 5});
    rig.player->spwanPosition = {0, 0, -3};

    // The bot stands in the same zone as the player and is expected to stay exactly there, so the
    // zone has to tell the real player from other participants.
    bot->transform()->SetPosition({20, 0, 0});
    rig.player->TeleportPlayer({20, 0, 0});
    tw.Step(0.1f);
    EXPECT_TRUE(tw.log().Contains("Player Death"));
    // The tolerance allows for a little settling onto the ground after the teleport.
    EXPECT_NEAR(math::Distance(PlayerPosition(), {0, 0, -3}), 0.0f, 0.2f);
    EXPECT_EQ(bot->transform()->GetPosition(), (Vector3{20, 0, 0}));
}
