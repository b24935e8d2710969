// The course level pages: a bought level loads, an unbought one is bought by its first press (the
// balance, the flag and the bought look) and loads only on the next; too little money changes
// nothing.
#include <gtest/gtest.h>

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "foundation/save/YG2.h"
#include "foundation/wallets/ValueSystem.h"
#include "hub_world/courses/LevelSelector.h"
#include "tests/support/TestWorld.h"

namespace {

using hub::LevelSelector;

// Plain pointers to objects that belong to the test world. The tests read them only before a level
// loads.
struct Page {
    LevelSelector* selector;
    engine::Image* proImage;
    engine::GameObject* proPrice;
};

// Registers scenes 4 to 14 as empty ones, so that a load shows up as nothing but a new active
// index. The selector keeps the address of levels, which must therefore outlive it; the tests pass
// the class's static tables.
Page BuildPage(testing_support::TestWorld& tw, const hub::CourseLevels& levels) {
    for (int scene = 4; scene <= 14; ++scene) tw->RegisterScene(scene, "Course", [](engine::World&) {});
    tw->BeginBuild();
    tw->CreateGameObject("ValueSystem")->AddComponent<foundation::ValueSystem>();
    LevelSelector* s = tw->CreateGameObject("Selector")->AddComponent<LevelSelector>();
    s->levels = &levels;
    s->pricePro = 300;
    s->proType = foundation::ValueType::Coin;
    s->priceCheater = 10;
    s->cheaterType = foundation::ValueType::Diamond;
    s->buyColor = engine::Color{0, 1, 0, 1};
    Page page{s, tw->CreateGameObject("Pro")->AddComponent<engine::Image>(), tw->CreateGameObject("ProPrice")};
    s->_proMainImage = page.proImage;
    s->_proPrice = page.proPrice;
    tw->EndBuild();
    return page;
}

// Runs all nine pairs of vehicle and button, each in a fresh world, because a successful press
// replaces the active scene.
TEST(LevelSelectorTest, EachVehicleLoadsItsOwnScenes) {
    const struct {
        const hub::CourseLevels* levels;
        int first, pro, cheater;
    } cases[] = {{&LevelSelector::kPogo, 4, 8, 9},
                 {&LevelSelector::kBicycle, 5, 10, 11},
                 {&LevelSelector::kUmbrella, 12, 13, 14}};
    for (const auto& c : cases) {
        for (auto [press, scene] : {std::pair{&LevelSelector::StartNoob, c.first},
                                    std::pair{&LevelSelector::StartPro, c.pro},
                                    std::pair{&LevelSelector::StartCheater, c.cheater}}) {
            testing_support::TestWorld tw;
            YG::YG2::StartUp(tw.world());
            // The saves are static and outlive each world, so they are cleared before every case.
            YG::YG2::saves.playerData = {};
            // The table holds pointers to members: levels->pro names the bool in the player data
            // that records this vehicle's purchase. The first level gets no such flag here and
            // still has to load.
            YG::YG2::saves.playerData.*(c.levels->pro) = true;
            YG::YG2::saves.playerData.*(c.levels->cheater) = true;
            Page page = BuildPage(tw, *c.levels);
            tw.Frames(1);
            EXPECT_FALSE(page.proPrice->activeSelf());  // bought before the page started
            (page.selector->*press)();
            // The scene change is looked for a frame after the press, not straight away.
            tw.Frames(1);
            EXPECT_EQ(tw->activeSceneIndex(), scene);
        }
    }
}

// The three balances probe the price of 300 set by BuildPage: exactly enough, more than enough and
// one coin short.
TEST(LevelSelectorTest, TheFirstPressBuysTheSecondLoads) {
    const struct {
        int balance;
        bool bought;
    } cases[] = {{300, true}, {1000, true}, {299, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.balance);
        testing_support::TestWorld tw;
        YG::YG2::StartUp(tw.world());
        YG::YG2::saves.playerData = {};
        YG::YG2::saves.playerData.balance = c.balance;
        Page page = BuildPage(tw, LevelSelector::kBicycle);
        tw.Frames(1);
        // Remembers the starting scene, so that staying put can be checked without assuming its
        // index.
        const int scene = tw->activeSceneIndex();

        page.selector->StartPro();
        tw.Frames(1);
        EXPECT_EQ(tw->activeSceneIndex(), scene);  // a purchase press never loads
        EXPECT_EQ(YG::YG2::saves.playerData.bicyclePro, c.bought);
        // 300 drops to 0 and 1000 to 700, while 299 stays untouched because the purchase is
        // refused.
        EXPECT_EQ(YG::YG2::saves.playerData.balance, c.bought ? c.balance - 300 : c.balance);
        EXPECT_EQ(page.proPrice->activeSelf(), !c.bought);
        EXPECT_EQ(page.proImage->color == page.selector->buyColor, c.bought);
        // Buying one level must leave the flag of the other alone.
        EXPECT_FALSE(YG::YG2::saves.playerData.bicycleCheater);

        // With the level bought, this press must load without paying again, so 1000 stays at 700.
        // With 299 it is refused a second time.
        page.selector->StartPro();
        EXPECT_EQ(YG::YG2::saves.playerData.balance, c.bought ? c.balance - 300 : c.balance);
        tw.Frames(1);
        // 10 is the scene of this level in the bicycle's table.
        EXPECT_EQ(tw->activeSceneIndex(), c.bought ? 10 : scene);
    }
}

}  // namespace
