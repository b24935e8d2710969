// The collection index: what the real player's placings collect, the default order, and the cards
// a category tab fills in.
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/prefabs/ZumbrelProgressionUi.h"
#include "tests/zumbrel_mode/ZumbrelModeFixture.h"
#include "zumbrel_mode/progression/ZumbrelIndex.h"
#include "zumbrel_mode/progression/ZumbrelIndexView.h"

namespace zumbrel_test {
namespace {

using zumbrel::ZumbrelIndex;
using zumbrel::ZumbrelIndexView;

// Checks three things about the collection index: which placings add an id to the saved player
// data, how the definitions are sorted by default, and which cards a category creates. The
// constructor only stores settings and a hook that fills the scene, so a test that wants another
// catalogue or hook must set it before Build(). After that, Place() feeds the saved id list,
// SetCategory() fills the container, and Cards() reads the result back.
class ZumbrelIndexTest : public ZumbrelModeTest {
protected:
    ZumbrelIndexTest() {
        withBot = true;
        extraBuild = [this](engine::World& w) {
            engine::GameObject* cards = w.CreateGameObject("Cards");
            index = w.CreateGameObject("Index")->AddComponent<ZumbrelIndex>();
            index->_container = cards->transform();
            index->_indexView = scenes::prefabs::IndexCardPrefab(foundation::TextCatalog{});
            index->_names[8] = {"Супер", "Super", "Süper"};
            // Pebble stands in both lists and fern in one, so the two categories differ by their
            // number of cards: category 2 shows one, category 8 shows two.
            index->rainbowZumbrels = {Definition("pebble")};
            index->superMutantZumbrels = {Definition("pebble"), Definition("fern")};
        };
    }

    std::vector<ZumbrelIndexView*> Cards() {
        std::vector<ZumbrelIndexView*> out;
        for (engine::Transform* child : index->_container->children())
            if (!child->gameObject()->isDestroying()) out.push_back(child->gameObject()->GetComponent<ZumbrelIndexView>());
        return out;
    }

    ZumbrelIndex* index = nullptr;
};

TEST_F(ZumbrelIndexTest, OnlyTheRealPlayersPlacingsCollectAndEachIdOnce) {
    Build();
    Place("pebble", base, 0);
    Place("pebble", base, 1);
    Place("fern", botBase, 0);
    EXPECT_EQ(YG::YG2::saves.playerData.collectedMemes, (std::vector<std::string>{"pebble"}));
    EXPECT_FALSE(ZumbrelIndex::AddMeme("pebble"));
    // True means the id was new. That also confirms fern on the bot's base collected nothing for
    // the real player.
    EXPECT_TRUE(ZumbrelIndex::AddMeme("fern"));
    EXPECT_FALSE(ZumbrelIndex::AddMeme("fern"));

    // The collection lives in the record: a new run on the stored record knows it, and selling
    // the creature leaves it collected.
    Slot(base, 0)->ClearPoint(true);
    tw.Step(1);
    // Fern came in through AddMeme after the first check, so it is in the list below only if this
    // save wrote it before StartUp.
    YG::YG2::SaveProgress();
    YG::YG2::StartUp(tw.world());
    Build();
    EXPECT_EQ(YG::YG2::saves.playerData.collectedMemes, (std::vector<std::string>{"pebble", "fern"}));
    EXPECT_FALSE(ZumbrelIndex::AddMeme("pebble"));
}

TEST_F(ZumbrelIndexTest, TheDefaultOrderIsRarityWithLegendaryBeforeMythicalThenIncome) {
    catalogue = {
        MakeDefinition("common5", RareType::Common, 1, 5), MakeDefinition("legendary1", RareType::Legendary, 1, 1),
        MakeDefinition("mythical1", RareType::Mythical, 1, 1), MakeDefinition("rare3", RareType::Rare, 1, 3),
        MakeDefinition("common2", RareType::Common, 1, 2),
        MakeDefinition("mutant", RareType::Common, 1, 1, 10, false, 0, zumbrel::ZumbrelMutation::Mutant),
    };
    // Replaces the hook from the constructor, which asks for pebble and fern, two ids that this
    // catalogue doesn't hold.
    extraBuild = [this](engine::World& w) { index = w.CreateGameObject("Index")->AddComponent<ZumbrelIndex>(); };
    Build();
    std::vector<std::string> order;
    for (const ZumbrelPtr& z : index->defaultZumbrels) order.push_back(z->id);
    // Within Common, income 2 comes before income 5. The mutant definition is left out altogether;
    // by rarity and income 1 it would have come first.
    EXPECT_EQ(order, (std::vector<std::string>{"common2", "common5", "rare3", "legendary1", "mythical1"}));
}

TEST_F(ZumbrelIndexTest, ACategoryFillsOneCardPerCreatureAndAnUnknownNumberNone) {
    Build();
    Place("fern", base, 0);
    YG::YG2::saves.playerData.collectedMemes.push_back("PEBBLE");  // another id by letter case

    index->SetCategory(8);
    tw.Frames(1);
    std::vector<ZumbrelIndexView*> cards = Cards();
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(cards[0]->zumbrel->id, "pebble");
    // Pebble stays black because ids are compared with their letter case, so the stored "PEBBLE"
    // doesn't match. Fern was placed on the base, so its icon is white.
    EXPECT_EQ(cards[0]->_icon->color, engine::Color::Black());
    EXPECT_EQ(cards[1]->_icon->color, engine::Color::White());
    EXPECT_NE(cards[0]->_zumbrelName->text().find("<sprite"), std::string::npos) << cards[0]->_zumbrelName->text();
    EXPECT_EQ(cards[0]->_mutationDisplay->text(), "Super");
    EXPECT_FALSE(cards[0]->_rainbowText->activeSelf());

    index->SetCategory(2);
    tw.Frames(1);
    cards = Cards();
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_TRUE(cards[0]->_rainbowText->activeSelf());
    EXPECT_EQ(cards[0]->_zumbrelName->text().find("<sprite"), std::string::npos);

    // Category 2 left one card behind, so an empty container here also shows that an unknown
    // number clears the old cards.
    for (int outside : {-1, 9}) {
        index->SetCategory(outside);
        tw.Frames(1);
        EXPECT_TRUE(Cards().empty()) << outside;
    }
}

}  // namespace
}  // namespace zumbrel_test
