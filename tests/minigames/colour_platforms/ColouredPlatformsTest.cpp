// The coloured grid: how it is laid out, the colour of each cycle, the cycle's timeline and the
// floor marker.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/DeviceLanguage.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/save/YG2.h"
#include "minigames/colour_platforms/ArrowTarget.h"
#include "minigames/colour_platforms/ColorPlatform.h"
#include "minigames/colour_platforms/ColoredPlatformsPlays.h"
#include "minigames/colour_platforms/Core.h"
#include "minigames/colour_platforms/ProcessingPlatforms.h"
#include "tests/support/TestWorld.h"

namespace {

using minigames::ColorData;
using minigames::ColoredPlatformsPlays;
using minigames::ColorPlatform;

// Serves as the game's platformTemplate, called with the world to get one tile. The collider is
// handed to ColorPlatform by hand because the tile is put together in code.
engine::GameObject* Tile(engine::World& world) {
    engine::GameObject* root = world.CreateGameObject("ColorPlatform");
    root->AddComponent<engine::MeshRenderer>();
    auto* box = root->AddComponent<engine::BoxCollider>();
    box->SetSize({1, 0.3f, 1});
    root->AddComponent<ColorPlatform>()->boxCollider = box;
    return root;
}

// Holds one complete game with its panels, marker and anchor. Each test calls Build itself, as the
// grid size and the palette differ from test to test.
class ColouredPlatformsTest : public ::testing::Test {
protected:
    void SetUp() override { YG::YG2::StartUp(tw.world()); }

    // The game with its anchor at the origin facing +z; `colours` palette entries.
    ColoredPlatformsPlays* Build(int length, int width, int colours = 3) {
        // The references between the objects are filled in before EndBuild, and a frame is run
        // after it. When Build returns the tiles are laid out and the first cycle has been
        // announced.
        tw->BeginBuild();
        engine::GameObject* anchor = tw->CreateGameObject("PlatformPoint");
        engine::GameObject* go = tw->CreateGameObject("Game");
        go->AddComponent<minigames::ProcessingPlatforms>();
        game = go->AddComponent<ColoredPlatformsPlays>();
        const ColorData palette[] = {{{1, 0, 0, 1}, {"красный", "red", "kırmızı"}},
                                     {{0, 0, 1, 1}, {"синий", "blue", "mavi"}},
                                     {{0, 1, 0, 1}, {"зелёный", "green", "yeşil"}}};
        // `colours` must lie between 0 and 3: the palette has three entries, and a larger count
        // would read past its end.
        game->colorsData.assign(palette, palette + colours);
        game->dimensions = {length, width};
        game->timeToNextColor = 2;
        game->timeToHide = 4;
        game->_platformPoint = anchor->transform();
        game->platformTemplate = Tile;
        panelNext = tw->CreateGameObject("PanelNext");
        panelHide = tw->CreateGameObject("PanelHide");
        game->_panelTimeToNextColor = panelNext;
        game->_panelTimeToHide = panelHide;
        engine::GameObject* marker = tw->CreateGameObject("Arrow");
        // This height is what the marker test later expects to be kept while the marker moves.
        marker->transform()->SetPosition({0, 0.05f, 0});
        markerBody = tw->CreateGameObject("Body", marker->transform());
        arrow = marker->AddComponent<minigames::ArrowTarget>();
        arrow->targetBody = markerBody;
        game->arrowTarget = arrow;
        go->AddComponent<minigames::Core>()->currentPlays = game;
        tw->EndBuild();
        tw.Frames(1);
        return game;
    }
    int Shown() const {
        int n = 0;
        // A hidden tile is only inactive and stays in `platforms`, so the list's size remains the
        // full tile count and this gives the part still standing.
        for (const auto& t : game->platforms) n += t->gameObject()->activeSelf() ? 1 : 0;
        return n;
    }

    testing_support::TestWorld tw;
    ColoredPlatformsPlays* game = nullptr;
    minigames::ArrowTarget* arrow = nullptr;
    engine::GameObject* markerBody = nullptr;
    engine::GameObject* panelNext = nullptr;
    engine::GameObject* panelHide = nullptr;
};

TEST_F(ColouredPlatformsTest, FourByThreeMakesSixTilesInTheTwoRowsAheadOfTheAnchor) {
    Build(4, 3);
    ASSERT_EQ(game->platforms.size(), 6u);
    std::set<int> rows;
    for (const auto& t : game->platforms) {
        const engine::Vector3 p = t->transform()->GetPosition();
        // Rounding to whole centimetres keeps float noise from splitting one row into several
        // entries of the set.
        rows.insert(int(std::lround(p.z * 100)));
        EXPECT_GT(p.z, 0);
    }
    // The rows stand 1.1 m apart, at 0.65 and 1.75 m. The same spacing carried backwards would put
    // the other two of the four at -0.45 and -1.55 m, behind the anchor, hence 2 rows of 3 tiles.
    EXPECT_EQ(rows, (std::set<int>{65, 175}));
    // Tiles 0 and 2 are the two ends of one row, so the list runs row by row and the three columns
    // are centred on x = 0.
    EXPECT_NEAR(game->platforms[0]->transform()->GetPosition().x, -1.1f, 1e-4f);
    EXPECT_NEAR(game->platforms[2]->transform()->GetPosition().x, 1.1f, 1e-4f);
}

TEST(ColouredPlatformsGrid, RowsAtOrBehindTheAnchorAreLeftOut) {
    // Half of the rows remain, rounded up: 12 keeps 6 and 2 keeps 1, while 5 keeps 3 and a single
    // row is kept. With a width of 1 the number of tiles is the number of rows.
    const struct {
        int length;
        size_t rows;
    } cases[] = {{5, 3}, {12, 6}, {1, 1}, {2, 1}};
    for (const auto& k : cases) {
        testing_support::TestWorld tw;
        YG::YG2::StartUp(tw.world());
        tw->BeginBuild();
        auto* game = tw->CreateGameObject("Game")->AddComponent<ColoredPlatformsPlays>();
        game->colorsData = {{{1, 0, 0, 1}, {}}};
        game->platformTemplate = Tile;
        tw->EndBuild();
        game->CreatePlatforms(k.length, 1);
        EXPECT_EQ(game->platforms.size(), k.rows) << "length " << k.length;
    }
}

TEST_F(ColouredPlatformsTest, TheInstructionFollowsThePlayersLanguageWithTheTurkishNameFirst) {
    Build(2, 2);
    const ColorData& red = game->colorsData[0];
    const struct {
        const char* code;
        const char* text;
    } cases[] = {{"ru", "Встаньте на красный цвет"}, {"en", "Stand on the red color"}, {"tr", "kırmızı renkte durun"},
                 {"de", "Stand on the red color"}};
    for (const auto& k : cases) {
        // The language service is replaced between calls, so Instruction has to look it up each
        // time. A language outside the three of the palette, here "de", gets the English sentence.
        tw->SetService(std::make_shared<engine::DeviceLanguage>(k.code));
        EXPECT_EQ(ColoredPlatformsPlays::Instruction(red), k.text) << k.code;
    }
}

TEST_F(ColouredPlatformsTest, TheTargetColourIsAlwaysOneATileCarriesNow) {
    Build(4, 3);
    // Two used colours are needed, one to keep and one to make vanish; the assertion also guards
    // the index 1 below.
    ASSERT_GE(game->existingColors.size(), 2u);
    // Every tile now carries the first used colour; the second was used before.
    const ColorData* kept = game->existingColors[0];
    const ColorData* gone = game->existingColors[1];
    for (const auto& t : game->platforms) t->SetData(*kept);
    // The pick is random, so it is repeated: a picker that still drew evenly from two used colours
    // would almost surely return the vanished one within 50 tries.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(game->PickTargetColor(), kept);
    EXPECT_EQ(minigames::ProcessingPlatforms::FindNearestPlatform({0, 0, 0}, gone), nullptr);
}

TEST_F(ColouredPlatformsTest, OneCycleAnnouncesCountsDownHidesTheWrongTilesAndRecolours) {
    Build(10, 4);
    const size_t tiles = game->platforms.size();
    // Five of the ten rows lie ahead of the anchor, and 5 x 4 makes 20.
    ASSERT_EQ(tiles, 20u);
    EXPECT_TRUE(panelNext->activeSelf());
    tw.Step(3 + 2 + 0.1f);  // the pause and the next-colour countdown
    EXPECT_FALSE(panelNext->activeSelf());
    EXPECT_TRUE(panelHide->activeSelf());
    ASSERT_NE(game->currentColor, nullptr);
    EXPECT_TRUE(game->_updateArrow);
    const ColorData* target = game->currentColor;
    // The matching tiles are counted before the run ends, because the next cycle recolours the
    // tiles and the count could not be taken afterwards.
    int right = 0;
    for (const auto& t : game->platforms) right += t->colorData == target ? 1 : 0;
    tw.Step(4);  // the run
    EXPECT_FALSE(panelHide->activeSelf());
    EXPECT_EQ(Shown(), right);
    EXPECT_FALSE(markerBody->activeSelf());
    // This brings the clock to 12.1 s: 3 s of pause, 2 s to the colour, 4 s of run and 3 s with
    // the wrong tiles away, plus the 0.1 s margin.
    tw.Step(3);  // all back, the next cycle announced
    EXPECT_EQ(Shown(), int(tiles));
    EXPECT_TRUE(panelNext->activeSelf());
}

TEST_F(ColouredPlatformsTest, APaletteOfOneColourLeavesEveryTileStanding) {
    Build(6, 3, 1);
    // 9.5 s falls in the stretch from 9 to 12 s in which wrong tiles are away, so a full count
    // here means that none was taken for wrong.
    tw.Step(3 + 2 + 4 + 0.5f);
    EXPECT_EQ(Shown(), int(game->platforms.size()));
}

TEST_F(ColouredPlatformsTest, TheMarkerGlidesAtTwoMetresASecondAtItsOwnHeight) {
    Build(2, 2);
    engine::GameObject* goal = tw->CreateGameObject("Goal");
    // The goal is 5 m away over the floor (3 and 4 along the axes), a 2.5 s glide at 2 m/s: 2 m
    // are covered after 1 s, and the marker has arrived by 3 s. The goal's own height of 5 must
    // not lift it.
    goal->transform()->SetPosition({3, 5, 4});
    arrow->SetTarget(goal->transform());
    tw.Step(1.0f);
    const engine::Vector3 p = arrow->transform()->GetPosition();
    EXPECT_NEAR(glm::length(engine::Vector3{p.x, 0, p.z}), 2.0f, 0.05f);
    EXPECT_FLOAT_EQ(p.y, 0.05f);
    tw.Step(2.0f);
    EXPECT_NEAR(arrow->transform()->GetPosition().x, 3, 1e-4f);
    EXPECT_NEAR(arrow->transform()->GetPosition().z, 4, 1e-4f);
}

}  // namespace
