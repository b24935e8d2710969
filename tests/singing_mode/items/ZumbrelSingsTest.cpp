/*
 * Checks a creature's income, size, facing and payout. The Creature helper sets variant, income
 * and size on a spawned creature before its first frame, because its start works on that data.
 * Later checks step time to let income build up and call HandleTriggerEnter directly in place of a
 * physics contact.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/SphereCollider.h"
#include "tests/singing_mode/SingingFixture.h"

namespace singing_test {
namespace {

class ZumbrelSingsTest : public SingingFixture {
protected:
    ZumbrelSings* Creature(Variant variant, float size, int income, const engine::Vector3& at = {3, 0, 0}) {
        auto* z = Spawn<ZumbrelSings>(creature, at);
        z->Data.Variant = variant;
        z->Data.Income = income;
        z->SetSize(size);
        return z;
    }
    // The player's capsule collider walking into a creature.
    engine::Collider& PlayerCollider() {
        // Made at the first call and reused, so repeated entries come from the same player.
        if (!playerBody) {
            engine::GameObject* p = tw->CreateGameObject("Player");
            p->layer = SingingLayers::kPlayer;
            playerBody = p->AddComponent<engine::SphereCollider>();
        }
        return *playerBody;
    }
    engine::SphereCollider* playerBody = nullptr;
};

TEST_F(ZumbrelSingsTest, TheVariantBonusIsAddedOnceAtTheFirstStartAndSurvivesReloadAndReplacing) {
    // An income of 10 stays 10 for Default and becomes 35 for Golden and 60 for Diamond.
    struct Row {
        Variant variant;
        int income;
    } rows[] = {{Variant::Default, 10}, {Variant::Golden, 35}, {Variant::Diamond, 60}};
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(Name(r.variant)));
        ZumbrelSings* z = Creature(r.variant, 2.5f, 10);
        EXPECT_EQ(z->MultipleValues(10), r.income);
        tw.Frames(1);
        EXPECT_EQ(z->Data.Income, r.income);
        // The copy takes over the raised income and has a first start of its own, which must not
        // raise it again.
        ZumbrelSings* copy = dynamic_cast<ZumbrelSings*>(z->MakeCopy({4, 0, 0}));
        tw.Frames(1);
        EXPECT_EQ(copy->Data.Income, r.income);
    }
    // Saved with its bonus, it starts again with the same income.
    ZumbrelSings* golden = Creature(Variant::Golden, 2.5f, 10);
    tw.Frames(1);
    // Recorded after the first start, so the stored income is already 35 and loading has to leave
    // it there.
    saves->AddZumbrelData(golden->Data);
    saves->SaveZumbrelsData();
    Reload();
    auto restored = tw->FindObjectsOfType<ZumbrelSings>(true);
    ASSERT_EQ(restored.size(), 1u);
    EXPECT_EQ(restored[0]->Data.Income, 35);
}

TEST_F(ZumbrelSingsTest, SizesAreStoredInHundredthsRoundedHalfToEvenAndScaleExactly) {
    // 2.125 is 212.5 hundredths and goes to the even 212, while 2.135 goes to 214. Scale and label
    // height use the size as given, so 3.14159 is stored as 3.14 but drawn at 3.14159.
    struct Row {
        float size, stored;
    } rows[] = {{3.14159f, 3.14f}, {2.125f, 2.12f}, {2.135f, 2.14f}, {8, 8}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.size);
        ZumbrelSings* z = Creature(Variant::Default, r.size, 1);
        EXPECT_FLOAT_EQ(z->GetSize(), r.stored);
        EXPECT_FLOAT_EQ(z->transform()->GetLocalScale().x, r.size);
        EXPECT_FLOAT_EQ(z->DisplayOffset().y, z->_displayOffset.y + r.size);
    }
}

TEST_F(ZumbrelSingsTest, ACreatureTurnsToFaceTheMiddleLine) {
    // Just left of the line the creature turns to 90 degrees; at exactly x = 0 it counts as
    // standing on the right and turns to 270.
    ZumbrelSings* left = Creature(Variant::Default, 2, 1, {-0.01f, 0, 0});
    ZumbrelSings* middle = Creature(Variant::Default, 2, 1, {0, 0, 0});
    tw.Frames(1);
    EXPECT_NEAR(left->transform()->GetEulerAngles().y, 90, 1e-3);
    float yaw = middle->transform()->GetEulerAngles().y;
    // Brings the angle into 0 to 360, so that -90 and 270 compare as equal.
    EXPECT_NEAR(std::fmod(yaw + 360.0f, 360.0f), 270, 1e-3);
}

TEST_F(ZumbrelSingsTest, WalkingInCollectsWhatWasEarnedFromOneSecondOnAndRivalsPayNothing) {
    ZumbrelSings* z = Creature(Variant::Default, 2, 7);
    tw.Frames(1);
    // Less than a full second earns nothing yet. With the next step 5.1 s have passed, which makes
    // five payments of 7, or 35.
    tw.Step(0.9f);
    EXPECT_EQ(z->_totalIncome, 0);
    tw.Step(4.2f);
    EXPECT_EQ(z->_totalIncome, 35);
    EXPECT_NE(z->GetTextOnDisplay().find("<style=Price>$35</style>"), std::string::npos);
    int before = YG::YG2::saves.playerData.balanceSingsZumbrel;
    z->HandleTriggerEnter(PlayerCollider());
    EXPECT_EQ(YG::YG2::saves.playerData.balanceSingsZumbrel, before + 35);
    EXPECT_EQ(z->_totalIncome, 0);
    // The first entry emptied the total, so walking in again adds nothing.
    z->HandleTriggerEnter(PlayerCollider());
    EXPECT_EQ(YG::YG2::saves.playerData.balanceSingsZumbrel, before + 35);

    ZumbrelSings* rival = Creature(Variant::Default, 2, 7, {-3, 0, 0});
    // Set before the rival's first frame, so it earns nothing from the start and the balance stays
    // as the first creature left it.
    rival->NowEnemy = true;
    tw.Step(3.0f);
    EXPECT_EQ(rival->_totalIncome, 0);
    rival->HandleTriggerEnter(PlayerCollider());
    EXPECT_EQ(YG::YG2::saves.playerData.balanceSingsZumbrel, before + 35);
}

}  // namespace
}  // namespace singing_test
