/*
 * Checks the human figure that players and bots wear: its size and colours, how its pose follows
 * the animator, and the blob on the ground below it. The fixture lays a floor and builds one real
 * player and one bot. Tests of shape, tint and blob use the player's figure; tests of pose use the
 * bot's, where animator values are set by hand. A frame has to run after each change before the
 * pose or the blob is read, because both are updated as the world ticks.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/figures/CharacterFigure.h"
#include "foundation/figures/FigurePose.h"
#include "foundation/figures/GroundBlob.h"
#include "foundation/participant/Player_Zumbrel.h"
#include "scenes/prefabs/CharacterFigurePrefab.h"
#include "scenes/prefabs/ZumbrelPlayer.h"
#include "tests/support/TestWorld.h"
#include "zumbrel_mode/bots/NPCController_Zumbrel.h"
#include "zumbrel_mode/creatures/Carry.h"

using namespace engine;
using foundation::CharacterFigure;
using foundation::FigureMotion;
using foundation::FigurePart;

namespace {

class CharacterFigureTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* ground = tw->CreateGameObject("Ground");
        // The box is 1 thick and centred at -0.5, so its top lies at height 0. It reaches 20 from
        // the middle each way, which the blob test uses to get off the edge.
        ground->AddComponent<BoxCollider>()->SetSize({40, 1, 40});
        ground->transform()->SetPosition({0, -0.5f, 0});
        scenes::prefabs::ZumbrelPlayerSettings settings;
        // These sizes are the source of the heights checked below: a crown near 2.0 and soles near
        // 0.
        settings.capsuleHeight = 2.0f;
        settings.capsuleRadius = 0.5f;
        rig = scenes::prefabs::BuildZumbrelRealPlayer(tw.world(), settings);
        // A bot's animator is set by nothing but the test: its brain is switched off.
        bot = scenes::prefabs::BuildZumbrelBot(tw.world(), {5, 0, 0});
        bot->GetComponent<zumbrel::NPCController_Zumbrel>()->SetEnabled(false);
        tw.Frames(2);
        figure = rig.figure;
        botFigure = bot->gameObject()->GetComponentInChildren<CharacterFigure>();
        animator = bot->animator.Get();
        pose = botFigure->GetComponent<foundation::FigurePose>();
    }
    // Where a limb's tip points, in the figure's space (the limbs hang along -y from the pivot).
    Vector3 Pointing(Transform* pivot) const { return pivot->GetLocalRotation() * Vector3{0, -1, 0}; }
    // Extents are half sizes, so centre plus extent is the upper edge: a part centred at 1.9 with
    // an extent of 0.1 tops out at 2.0.
    float WorldTop(FigurePart part) const { return figure->Part(part)->bounds().center.y + figure->Part(part)->bounds().extents.y; }

    testing_support::TestWorld tw;
    scenes::prefabs::ZumbrelPlayerRig rig;
    CharacterFigure* figure = nullptr;
    zumbrel::Player_Zumbrel* bot = nullptr;
    CharacterFigure* botFigure = nullptr;
    Animator* animator = nullptr;
    foundation::FigurePose* pose = nullptr;
};

}  // namespace

TEST_F(CharacterFigureTest, APersonOfColouredPartsSizedByTheControllerFacingForward) {
    ASSERT_NE(figure, nullptr);
    // Casts each number to a part, which needs the enum's values to run from 0 to kFigurePartCount
    // - 1 without gaps.
    for (int i = 0; i < foundation::kFigurePartCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NE(figure->Part(FigurePart(i)), nullptr);
    }
    // Crown at the controller's height, feet on the ground.
    EXPECT_NEAR(WorldTop(FigurePart::Hair), 2.0f, 0.08f);
    MeshRenderer* shoe = figure->Part(FigurePart::LeftShoe);
    // The mirror of WorldTop: centre minus extent gives the sole's lower edge, which must neither
    // float nor sink by more than 0.02.
    EXPECT_NEAR(shoe->bounds().center.y - shoe->bounds().extents.y, 0.0f, 0.02f);
    // The eyes are on the face's side: the character's forward.
    Vector3 eye = figure->Part(FigurePart::LeftEye)->transform()->GetPosition();
    Vector3 head = figure->Part(FigurePart::Head)->transform()->GetPosition();
    // The dot product measures how far the eye lies ahead of the head's centre along the facing
    // direction. Eyes on the back of the head would give a negative number.
    EXPECT_GT(glm::dot(eye - head, rig.root->transform()->Forward()), 0.2f);
    // The shirt, the trousers and the skin differ, so the parts read apart.
    EXPECT_NE(figure->PartColor(FigurePart::Torso), figure->PartColor(FigurePart::LeftLeg));
    EXPECT_NE(figure->PartColor(FigurePart::Torso), figure->PartColor(FigurePart::Head));
    // What the player carries rides on the figure's hold point, over the head.
    auto* hands = rig.player->GetComponent<zumbrel::Carry>();
    ASSERT_NE(hands, nullptr);
    EXPECT_EQ(hands->_handPoint.Get(), figure->holdPoint.Get());
    EXPECT_GT(figure->holdPoint->GetPosition().y, 2.0f);
    // Hand-held items hang on the right hand, apart from it.
    ASSERT_TRUE(rig.player->hand);
    // Hanging below the shoulder makes a held item swing with the arm when the pose turns it.
    EXPECT_TRUE(rig.player->hand->IsChildOf(figure->rightShoulder.Get()));
}

TEST_F(CharacterFigureTest, ClothesTintTheirPartsByName) {
    const Color red{1, 0, 0, 1};
    // Tinting by colour group reaches several parts at once: the torso and both arms take the
    // shirt's colour while the hand keeps its own. The overload used further down takes one part.
    figure->Tint(foundation::FigureColour::Shirt, red);
    EXPECT_EQ(figure->PartColor(FigurePart::Torso), red);
    EXPECT_EQ(figure->PartColor(FigurePart::LeftArm), red);
    EXPECT_EQ(figure->PartColor(FigurePart::RightArm), red);
    EXPECT_NE(figure->PartColor(FigurePart::LeftHand), red);
    figure->Tint(FigurePart::Hair, Color::Black());
    EXPECT_EQ(figure->PartColor(FigurePart::Hair), Color::Black());
}

TEST_F(CharacterFigureTest, ThePoseFollowsTheAnimator) {
    struct Row {
        const char* name;
        // A plain function pointer is enough, because the lambdas in the table capture nothing.
        void (*set)(Animator&);
        FigureMotion motion;
    };
    // The two rows off the ground differ just in the sign of Velocity: 6 is a jump and -6 is a
    // fall.
    const Row rows[] = {
        {"standing", [](Animator& a) { a.SetBool("isGrounded", true); }, FigureMotion::Idle},
        {"walking", [](Animator& a) { a.SetBool("isWalking", true); a.SetFloat("Magnitude", 0.6f); }, FigureMotion::Walk},
        {"running", [](Animator& a) { a.SetBool("isRunning", true); a.SetFloat("Magnitude", 1); }, FigureMotion::Run},
        {"rising off the ground", [](Animator& a) { a.SetBool("isGrounded", false); a.SetFloat("Velocity", 6); }, FigureMotion::Jump},
        {"coming down", [](Animator& a) { a.SetBool("isGrounded", false); a.SetFloat("Velocity", -6); }, FigureMotion::Fall},
        {"pushed", [](Animator& a) { a.SetBool("isPushed", true); }, FigureMotion::Pushed},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The animator keeps its values from row to row, so everything goes back to standing still
        // first. Otherwise isWalking from the second row would still be set when the later rows
        // are checked.
        for (const char* flag : {"isWalking", "isRunning", "isPushed", "isCarry"}) animator->SetBool(flag, false);
        animator->SetBool("isGrounded", true);
        animator->SetFloat("Magnitude", 0);
        animator->SetFloat("Velocity", 0);
        row.set(*animator);
        tw.Frames(1);
        // Checked twice: what the animator's values mean when read directly, and what the pose
        // component made of them during the frame.
        EXPECT_EQ(foundation::FigurePose::MotionOf(animator), row.motion);
        EXPECT_EQ(pose->motion(), row.motion);
    }
}

TEST_F(CharacterFigureTest, CarryingRaisesBothArmsAndARagdollGoesLimp) {
    animator->SetBool("isGrounded", true);
    animator->SetBool("isCarry", true);
    tw.Frames(1);
    // An arm that hangs down points to y = -1 and one held straight up to y = 1, so anything above
    // 0.8 is within about 37 degrees of vertical.
    EXPECT_GT(Pointing(botFigure->leftShoulder.Get()).y, 0.8f);
    EXPECT_GT(Pointing(botFigure->rightShoulder.Get()).y, 0.8f);

    // Carrying is cleared first, so that the raised arms have no part in the limp pose checked
    // next.
    animator->SetBool("isCarry", false);
    animator->SetEnabled(false);  // as the ragdoll switches it off
    tw.Frames(1);
    EXPECT_EQ(pose->motion(), FigureMotion::Ragdoll);
    // Arms flung out sideways, away from the body on each side.
    EXPECT_LT(Pointing(botFigure->leftShoulder.Get()).x, -0.8f);
    // Left must point to negative x and right to positive x. Testing the signs apart catches both
    // arms falling to the same side.
    EXPECT_GT(Pointing(botFigure->rightShoulder.Get()).x, 0.8f);
}

TEST_F(CharacterFigureTest, TheGroundBlobLiesUnderTheFeetAndShrinksWithHeight) {
    auto* blob = figure->GetComponent<foundation::GroundBlob>();
    ASSERT_NE(blob, nullptr);
    Transform* spot = blob->blob.Get();
    EXPECT_TRUE(spot->gameObject()->activeSelf());
    EXPECT_NEAR(spot->GetPosition().y, 0.02f, 0.01f);
    // Kept as the blob's width with the feet on the ground, to compare with the width in the air.
    float standing = spot->GetLocalScale().x;

    // The capsule is switched off before the root is placed by hand, so that it has no say in
    // where the body stands.
    rig.capsule->SetEnabled(false);
    rig.root->transform()->SetPosition({0, 3, 0});
    tw.Frames(1);
    EXPECT_NEAR(spot->GetPosition().y, 0.02f, 0.01f);
    // The root is at 3 and the floor's top at 0, so the height is 3 while the blob itself stays
    // down at 0.02.
    EXPECT_NEAR(blob->heightAboveGround(), 3.0f, 0.05f);
    EXPECT_LT(spot->GetLocalScale().x, standing);

    rig.root->transform()->SetPosition({100, 3, 0});  // off the ground's edge
    tw.Frames(1);
    // The floor ends at x = 20, so at x = 100 there is nothing below to lie on and the blob is
    // hidden.
    EXPECT_FALSE(spot->gameObject()->activeSelf());
}
