/*
 * Walks a player with the paint manager past three cubes on one physics layer and checks which
 * cube is picked, when the button, the page and the spray can show, and what is written to the
 * save and read back. Build creates the scene and lets the manager start, so saved colours have to
 * be in place before it is called. MoveTo then shifts the player and runs a frame so the manager
 * can look around again.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/kit/Page.h"
#include "foundation/kit/PageManager.h"
#include "foundation/save/YG2.h"
#include "hub_world/spray/ColorList.h"
#include "hub_world/spray/ColorView.h"
#include "hub_world/spray/ColorWorld.h"
#include "hub_world/spray/ColorsManager.h"
#include "tests/support/TestWorld.h"

namespace {

using hub::ColorsManager;
using hub::ColorWorld;
using YG::YG2;

constexpr int kPaintLayer = 17;

class SprayTest : public ::testing::Test {
protected:
    // Build is left to each test, because the manager reads the saved colours while it starts.
    void SetUp() override { YG2::StartUp(tw.world()); }
    void Build() {
        tw->BeginBuild();
        page = tw->CreateGameObject("SelectColorPage")->AddComponent<foundation::Page>();
        page->pageName = "SelectColor";
        page->gameObject()->SetActive(false);
        tw->CreateGameObject("PageManager")->AddComponent<foundation::PageManager>();
        engine::GameObject* player = tw->CreateGameObject("Player");
        button = tw->CreateGameObject("SprayButton");
        button->SetActive(false);
        can = tw->CreateGameObject("Can");
        can->SetActive(false);
        storage = tw->CreateGameObject("Swatches")->transform();
        manager = player->AddComponent<ColorsManager>();
        // A bit mask, not a layer number: the bit for layer 17 is set and the layers of other
        // objects are filtered out.
        manager->targetLayer = 1u << kPaintLayer;
        manager->_colorButton = button;
        manager->_sparyCannonObj = can;
        manager->_storage = storage;
        manager->_colorViewPrefab = [](engine::World& w, engine::Transform* parent) {
            return w.CreateGameObject("Swatch", parent)->AddComponent<hub::ColorView>();
        };
        // Red, green and blue, so ids 0 to 2 are valid and the colour on a cube tells which id was
        // applied.
        manager->allColors = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
        // The cubes at 0 and 8 are near enough to walk from one to the next without a gap; the one
        // at 40 is well away from both.
        for (float x : {0.0f, 8.0f, 40.0f}) {
            engine::GameObject* go = engine::MeshRenderer::CreatePrimitive(tw.world(), engine::PrimitiveType::Cube, "Paint");
            go->transform()->SetPosition({x, 0, 0});
            go->layer = kPaintLayer;
            go->AddComponent<engine::BoxCollider>();
            auto* paint = go->AddComponent<ColorWorld>();
            // The id equals the cube's place in _allColorWorld, which is how a saved world id
            // finds its cube.
            paint->worldId = int(objects.size());
            objects.push_back(paint);
            manager->_allColorWorld.emplace_back(paint);
        }
        // Something else in reach on another layer is never looked at.
        tw->CreateGameObject("Rock")->AddComponent<engine::BoxCollider>();
        tw->EndBuild();
        tw.Frames(1);
    }
    void MoveTo(float x) {
        manager->transform()->SetPosition({x, 0, 0});
        tw.Frames(1);
    }
    engine::Color ColorOf(int i) { return objects[size_t(i)]->meshRenderer->material().color; }

    testing_support::TestWorld tw;
    foundation::Page* page = nullptr;
    engine::GameObject* button = nullptr;
    engine::GameObject* can = nullptr;
    engine::Transform* storage = nullptr;
    ColorsManager* manager = nullptr;
    std::vector<ColorWorld*> objects;
};

TEST_F(SprayTest, TheButtonShowsNearAPaintableObjectSwitchesBetweenTwoAndLeavingClosesThePage) {
    Build();
    EXPECT_EQ(storage->childCount(), 3) << "a swatch per colour";
    MoveTo(0);
    EXPECT_TRUE(button->activeSelf());
    EXPECT_EQ(manager->currentColor.Get(), objects[0]);
    foundation::PageManager::OpenPageByName("SelectColor");
    MoveTo(8);  // 8 m from the first, in reach of the second only: no gap in between
    EXPECT_EQ(manager->currentColor.Get(), objects[1]);
    EXPECT_TRUE(button->activeSelf());
    EXPECT_TRUE(page->gameObject()->activeSelf());
    // 14 m from the cube at 8 and 18 m from the one at 40, out of reach of both.
    MoveTo(22);
    EXPECT_FALSE(button->activeSelf());
    EXPECT_FALSE(page->gameObject()->activeSelf());
    EXPECT_EQ(manager->currentColor.Get(), nullptr);
    EXPECT_TRUE(tw.log().Contains("New color detected: Paint"));
}

TEST_F(SprayTest, PaintingSavesOneEntryPerObjectAndTheSprayRestartsFromTheLastPick) {
    Build();
    MoveTo(0);
    manager->SetColorById(1, true);
    tw.Step(1.5f);
    // A second pick on the same cube 1.5 s after the first. It has to overwrite the saved entry
    // and start the can's 2 s again.
    manager->SetColorById(2, true);
    EXPECT_EQ(ColorOf(0), engine::Color(0, 0, 1, 1));
    // 2.5 s after the first pick but 1 s after the second: the can would be gone if the time still
    // ran from the first. After the next step it is 2.1 s and the can is hidden.
    tw.Step(1.0f);
    EXPECT_TRUE(can->activeSelf()) << "the can shows 2 s from the last pick";
    tw.Step(1.1f);
    EXPECT_FALSE(can->activeSelf());
    MoveTo(8);
    manager->SetColorById(0, true);
    // A reference, so the size check at the end sees the save as it is after the refused pick.
    const auto& saved = YG2::saves.playerData.colorsData;
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[0].colorWorldId, 0);
    EXPECT_EQ(saved[0].colorId, 2);
    EXPECT_EQ(saved[1].colorWorldId, 1);
    EXPECT_TRUE(tw.log().Contains("Обновлен ColorWorld ID 0 с новым Color ID 2"));
    // With three colours the last valid id is 2. An id out of range is logged and leaves the save
    // as it was.
    manager->SetColorById(3, true);
    EXPECT_TRUE(tw.log().Contains(engine::LogLevel::Error, "Invalid color id: 3. AllColors array length: 3"));
    EXPECT_EQ(saved.size(), 2u);
}

TEST_F(SprayTest, SavedColoursComeBackAndBadEntriesAreLoggedWhileTheRestApply) {
    // The pairs are colour id, then world id. The first puts blue on cube 0 and the last green on
    // cube 2; the second names world 9 and the third colour 7, which do not exist. The bad ones
    // stand in the middle to show that loading goes on after them.
    YG2::saves.playerData.colorsData = {{2, 0}, {1, 9}, {7, 1}, {1, 2}};
    Build();
    EXPECT_EQ(ColorOf(0), engine::Color(0, 0, 1, 1));
    EXPECT_EQ(ColorOf(2), engine::Color(0, 1, 0, 1));
    EXPECT_TRUE(tw.log().Contains(engine::LogLevel::Error, "Invalid worldId: 9. _allColorWorld array length: 3"));
    EXPECT_TRUE(tw.log().Contains(engine::LogLevel::Error, "Invalid colorId: 7. allColors array length: 3"));
    EXPECT_TRUE(tw.log().Contains("Successfully set color for ColorWorld ID 2 with Color ID 1"));
    EXPECT_TRUE(manager->isInitialized);
}

TEST(ColorListTest, TheGamesEightColoursAndABrokenEntryEndsTheList) {
    testing_support::TestWorld tw;
    EXPECT_EQ(hub::ColorList::LoadDefault().colors.size(), 8u);
    // The colour of entry 1 is well formed; its id 5 does not match its place in the list.
    auto list = hub::ColorList::LoadText(R"([{"id": 0, "rgba": [1, 0, 0, 1]}, {"id": 5, "rgba": [0, 0, 0, 1]}])", "c.json");
    EXPECT_EQ(list.colors.size(), 1u);
    EXPECT_TRUE(tw.log().Contains(engine::LogLevel::Error, "Colour list c.json: entry 1 is broken"));
    // A component beyond the float range is broken, not an infinite colour.
    EXPECT_TRUE(hub::ColorList::LoadText(R"([{"id": 0, "rgba": [1e300, 0, 0, 1]}])", "far.json").colors.empty());
    EXPECT_TRUE(tw.log().Contains(engine::LogLevel::Error, "Colour list far.json: entry 0 is broken"));
}

}  // namespace
