/*
 * Checks that the parts of the Zumbrel scene can be told apart by eye: figures made of several
 * coloured parts, walls and signs that show whose base is whose, labels that do not overlap, and
 * icons for the wallet's numbers. The fixture opens the scene and runs it for half a second, and
 * the tests then read the objects without giving any input. Its static helpers turn a subtree or a
 * base into part counts, colours and sign text. They look objects up by name, so renaming a child
 * in the scene breaks them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh3D.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"
#include "foundation/figures/CharacterFigure.h"
#include "foundation/kit/SceneIndex.h"
#include "foundation/participant/Player_Zumbrel.h"
#include "foundation/participant/PlayersManager_Zumbrel.h"
#include "foundation/save/YG2.h"
#include "scenes/GameScenes.h"
#include "tests/support/TestWorld.h"
#include "zumbrel_mode/base/BaseOwnerSign.h"
#include "zumbrel_mode/base/Base_Zumbrel.h"
#include "zumbrel_mode/base/ZumbrelPoint.h"
#include "zumbrel_mode/creatures/ZumbrelInWorld.h"

using namespace engine;

namespace {

// What a player sees of scene 15: who is who, which base is whose, what the creatures are.
class ZumbrelSceneLookTest : public ::testing::Test {
protected:
    void SetUp() override {
        YG::YG2::StartUp(tw.world());
        scenes::RegisterGameScenes(tw.world());
        ASSERT_TRUE(tw->OpenScene(scenes::ToInt(scenes::SceneIndex::Zumbrel)));
        tw.Step(0.5f);
    }
    // Drawn parts under `t` and the distinct colours they show.
    static std::pair<int, int> PartsAndColours(Transform* t) {
        // Walks the whole subtree and counts the objects that carry a mesh renderer. A figure of
        // six meshes in three colours gives {6, 3}.
        int parts = 0;
        // Colours are compared by exact red, green and blue. Alpha is left out, so two parts that
        // differ in transparency alone count as one colour.
        std::set<std::tuple<float, float, float>> colours;
        // Held in a std::function so that the lambda can call itself by name for the children.
        std::function<void(Transform*)> walk = [&](Transform* at) {
            // The blob on the ground is not part of the body and would add a part and perhaps a
            // colour. Only the blob itself is passed over; its children are still walked.
            if (auto* mesh = at->gameObject()->GetComponent<MeshRenderer>(); mesh && at->gameObject()->name != "Ground Blob") {
                ++parts;
                Color c = mesh->EffectiveColor();
                colours.insert({c.r, c.g, c.b});
            }
            for (Transform* child : at->children()) walk(child);
        };
        walk(t);
        return {parts, int(colours.size())};
    }
    // The base must have this child with a mesh renderer on it, since each step of the chain uses
    // the result of the one before.
    static Color WallColour(zumbrel::Base_Zumbrel* base) {
        return base->transform()->Find("Back Wall/Mesh")->gameObject()->GetComponent<MeshRenderer>()->EffectiveColor();
    }
    static std::string SignText(zumbrel::Base_Zumbrel* base) {
        return base->transform()->Find("Owner Sign")->gameObject()->GetComponent<zumbrel::BaseOwnerSign>()->caption->text();
    }

    testing_support::TestWorld tw;
};

}  // namespace

// Applies the same count to participants and creatures, with lower limits for the creatures.
TEST_F(ZumbrelSceneLookTest, EveryParticipantAndCreatureIsAFigureOfSeveralColouredParts) {
    auto* players = foundation::PlayersManager_Zumbrel::instance.Get();
    ASSERT_NE(players, nullptr);
    ASSERT_GE(players->allPlayers.size(), 2u);
    std::set<std::tuple<float, float, float>> shirts;
    for (const auto& ref : players->allPlayers) {
        zumbrel::Player_Zumbrel* p = ref.Get();
        ASSERT_NE(p, nullptr);
        SCOPED_TRACE(p->gameObject()->name);
        // Searched for among the children too, because the figure need not sit on the
        // participant's own object.
        auto* figure = p->gameObject()->GetComponentInChildren<foundation::CharacterFigure>();
        ASSERT_NE(figure, nullptr);
        auto [parts, colours] = PartsAndColours(figure->transform());
        EXPECT_GE(parts, foundation::kFigurePartCount);  // and what it holds
        EXPECT_GE(colours, 4);
        Color shirt = figure->PartColor(foundation::FigurePart::Torso);
        // Equal shirts fall together in the set: four participants with two alike leave 3 entries,
        // and the size check after the loop fails.
        shirts.insert({shirt.r, shirt.g, shirt.b});
    }
    EXPECT_EQ(shirts.size(), players->allPlayers.size());  // the real player and each bot tell apart

    auto creatures = tw->FindObjectsOfType<zumbrel::ZumbrelInWorld>();
    ASSERT_FALSE(creatures.empty());
    for (zumbrel::ZumbrelInWorld* c : creatures) {
        SCOPED_TRACE(c->gameObject()->name);
        Transform* figure = c->transform()->Find("Figure");
        ASSERT_NE(figure, nullptr);
        auto [parts, colours] = PartsAndColours(figure);
        EXPECT_GE(parts, 5);
        EXPECT_GE(colours, 3);
        EXPECT_EQ(c->GetComponent<MeshRenderer>(), nullptr);  // no capsule body of its own
    }
}

// Sorts the bases by owner first, so the checks do not depend on the order in which the world
// lists them.
TEST_F(ZumbrelSceneLookTest, TheOwnBaseStandsOutAndEveryBaseNamesItsOwner) {
    auto bases = tw->FindObjectsOfType<zumbrel::Base_Zumbrel>();
    zumbrel::Base_Zumbrel* own = nullptr;
    std::vector<zumbrel::Base_Zumbrel*> botBases;
    for (auto* b : bases) {
        // A base without an owner goes into neither group, so it is checked for neither colour nor
        // sign.
        zumbrel::Player_Zumbrel* owner = b->owner.Get();
        if (owner && owner->thisRealPlayer)
            own = b;
        else if (owner)
            botBases.push_back(b);
    }
    ASSERT_NE(own, nullptr);
    ASSERT_FALSE(botBases.empty());
    EXPECT_EQ(SignText(own), "Your base");
    for (auto* b : botBases) {
        SCOPED_TRACE(b->gameObject()->name);
        // Each bot's wall is compared with the player's alone; two bots may share a colour.
        EXPECT_NE(WallColour(b), WallColour(own));
        // Without this an empty nickname would match an empty sign, and the next check would pass
        // on a base that names nobody.
        EXPECT_FALSE(b->owner->nickname.empty());
        EXPECT_EQ(SignText(b), b->owner->nickname);
    }
}

TEST_F(ZumbrelSceneLookTest, PromptsPilesAndLabelsStandClearOfEachOther) {
    for (zumbrel::ZumbrelInWorld* c : tw->FindObjectsOfType<zumbrel::ZumbrelInWorld>()) {
        SCOPED_TRACE(c->gameObject()->name);
        Transform* name = c->transform()->Find("Label/Name");
        ASSERT_NE(name, nullptr);
        // Adds the heights of the label and of the name within it, then the text size, to get the
        // top of the text above the creature's origin. With 1.5, 0.2 and 0.3 the top is at 2.0,
        // and the prompt's offset must be above 2.3.
        float nameTop = name->GetLocalPosition().y + name->GetParent()->GetLocalPosition().y +
                        name->gameObject()->GetComponent<TextMesh3D>()->size;
        EXPECT_GT(c->offset.y, nameTop + 0.3f);  // the prompt hangs over the label, not on it
    }
    // The true argument takes in inactive objects, so points that are switched off are checked as
    // well.
    for (zumbrel::ZumbrelPoint* slot : tw->FindObjectsOfType<zumbrel::ZumbrelPoint>(true)) {
        TextMesh3D* pile = slot->_balanceView.Get();
        ASSERT_NE(pile, nullptr);
        Vector3 apart = pile->transform()->GetPosition() - slot->transform()->GetPosition();
        // Height is ignored, because what matters is how far apart the two stand on the ground. An
        // offset of 1.2 on both axes is about 1.7 and passes, while 1.0 on both is about 1.41 and
        // fails.
        EXPECT_GT(std::hypot(apart.x, apart.z), 1.5f);  // over the pad, not over the creature
    }
}

TEST_F(ZumbrelSceneLookTest, EveryWalletNumberStandsBesideItsIcon) {
    const SpriteRegistry& sprites = tw->GetSystem<UiSystem>().sprites();
    // Pairs the name of each icon object in the scene with the sprite it has to show.
    const std::pair<const char*, const char*> rows[] = {{"Money Icon", "coin"}, {"Diamonds Icon", "diamond"}, {"Wins Icon", "win"}};
    for (auto [object, sprite] : rows) {
        SCOPED_TRACE(object);
        GameObject* icon = tw->Find(object);
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->GetComponent<Image>()->sprite, sprite);
        // An image can hold a name that the registry does not know, so the right name alone does
        // not show that there is a picture to draw.
        EXPECT_TRUE(sprites.Contains(sprite));
    }
}
