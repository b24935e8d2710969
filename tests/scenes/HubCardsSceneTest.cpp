// The hub's card collection as the scene builds it: painted card icons, the HUD button opening the
// page, the world board and the page both counting a grant, the granted card flying to the button.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/PaintedSprites.h"
#include "engine/ui/SpriteRegistry.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "foundation/kit/Page.h"
#include "foundation/save/YG2.h"
#include "foundation/targets/CardTargets.h"
#include "hub_world/cards/CollectionView.h"
#include "hub_world/cards/CollectionsManager.h"
#include "hub_world/cards/TrainBuild.h"
#include "scenes/GameScenes.h"
#include "tests/support/TestWorld.h"

namespace {

class HubCardsSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        YG::YG2::StartUp(tw.world());
        scenes::RegisterGameScenes(tw.world());
        // The first hub of the run loads the record; the second one keeps it as set here.
        ASSERT_TRUE(tw->OpenScene(2));
        tw.Frames(1);
        YG::YG2::saves.playerData.gender = YG::Gender::Man;
        YG::YG2::saves.playerData.cards = {1, 0, 0, 0};
        ASSERT_TRUE(tw->OpenScene(2));
        tw.Step(0.5f);
    }
    foundation::Page* PageNamed(const std::string& name) {
        for (foundation::Page* page : tw->FindObjectsOfType<foundation::Page>(true))
            if (page->pageName == name) return page;
        return nullptr;
    }
    static std::string Count(const engine::Ref<hub::CollectionView>& view) { return view.Get()->amount.Get()->text(); }

    testing_support::TestWorld tw;
};

TEST_F(HubCardsSceneTest, TheCollectionShowsOnItsPageAndBoardAndGrantsFlyToItsButton) {
    hub::CollectionsManager* manager = hub::CollectionsManager::instance.Get();
    ASSERT_NE(manager, nullptr);
    ASSERT_EQ(manager->cards.size(), 4u);
    ASSERT_EQ(manager->collectionsInventory.size(), 4u);
    ASSERT_EQ(manager->inWorld.size(), 4u);
    EXPECT_TRUE(manager->thisInWorld);
    EXPECT_NE(tw->FindObjectOfType<hub::TrainBuild>(), nullptr);
    for (const hub::Card& card : manager->cards) {
        EXPECT_NE(engine::PaintedSprites::Find(card.icon), nullptr) << card.icon;
        EXPECT_TRUE(tw->GetSystem<engine::UiSystem>().sprites().Contains(card.icon)) << card.icon;
    }
    EXPECT_EQ(Count(manager->collectionsInventory[0]), "1/3");
    EXPECT_EQ(Count(manager->inWorld[0]), "1/3");

    engine::GameObject* button = tw->Find("CollectionButton");
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->GetComponent<engine::Button>()->Press());
    tw.Frames(1);
    foundation::Page* page = PageNamed("Collection");
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->gameObject()->activeInHierarchy());

    // A course or a daily reward grants while the page is open: the icon flies over it.
    EXPECT_TRUE(services::GrantCard(tw.world(), 2));
    EXPECT_EQ(Count(manager->collectionsInventory[2]), "1/5");
    EXPECT_EQ(Count(manager->inWorld[2]), "1/5");
    engine::GameObject* area = tw->Find("CardSpawnArea");
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->transform()->childCount(), 1);
    tw.Step(1.5f);
    EXPECT_EQ(area->transform()->childCount(), 0);
}

}  // namespace
