/*
 * Plays the hub's outfit system on a built stage: dressing, the gender page, the shop, the
 * wardrobe, a bad record and a bot. A test first writes the starting gender, money and outfits it
 * needs into YG2::saves, then calls Build, whose objects take them up as they start. The results
 * are read from the outfit parts shown on the bodies, the slots in the wardrobe container and the
 * record itself, so a change has to reach each place that a test compares. Record edits meant to
 * shape the start must come before Build.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "foundation/kit/Page.h"
#include "foundation/save/YG2.h"
#include "foundation/wallets/ValueSystem.h"
#include "hub_character/Player.h"
#include "hub_character/PlayersManager.h"
#include "hub_character/clothes/BuyClothTrigger.h"
#include "hub_character/clothes/ChooseGender.h"
#include "hub_character/clothes/ClothGroup.h"
#include "hub_character/clothes/ClothManager.h"
#include "hub_character/clothes/ClothPlayer.h"
#include "hub_character/clothes/ClothShop.h"
#include "hub_character/clothes/ClothView.h"
#include "scenes/prefabs/HubClothes.h"
#include "scenes/prefabs/SceneKitPrefabs.h"
#include "tests/hub_character/HubCharacterFixture.h"
#include "tests/support/LogSink.h"

using namespace engine;
using hub::Gender;
using YG::YG2;

namespace {

// A null reference counts as not shown, so a missing part and a switched-off one read the same. It
// asks for the object's own flag, so a part that is on under an inactive parent still counts as
// shown; the checks on several bodies at once rely on that.
bool Shown(const Ref<GameObject>& object) { return object && object->activeSelf(); }

// The real player (three bodies), a bot, the registry, the scene kit's pages and the clothes, with
// the shop of outfit 2 (Unisex) and one of outfit 4 (Women) beside the player.
class ClothesTest : public hub_test::HubCharacterFixture {
protected:
    // Call it once per test, after the record is set: the gender and outfit found there decide
    // whether the gender page opens and what is worn at first.
    void Build() {
        tw->BeginBuild();
        YG2::isDataLoaded = true;  // the record above stands for the loaded one
        BuildGround(tw.world());
        kit = scenes::BuildHubSceneKit(tw.world());
        tw->CreateGameObject("ValueSystem")->AddComponent<foundation::ValueSystem>();
        rig = scenes::prefabs::BuildHubRealPlayer(tw.world(), texts);
        bot = scenes::prefabs::BuildHubBot(tw.world(), {6, 0, 6});
        auto* registry = tw->CreateGameObject("PlayersManager")->AddComponent<hub::PlayersManager>();
        registry->allPlayers = {rig.player, bot};
        clothes = scenes::prefabs::BuildHubClothes(tw.world(), kit, rig, nullptr, texts);
        tigerShop = scenes::prefabs::BuildClothShopTrigger(tw.world(), {0, 0, 30}, 2);
        dressShop = scenes::prefabs::BuildClothShopTrigger(tw.world(), {0, 0, 40}, 4);
        tw->EndBuild();
        // Two frames pass before a test looks, which gives the new objects time to start and put
        // on the recorded outfit.
        tw.Frames(2);
        // static_cast checks nothing at run time, so the rig's clothPlayer must really be a
        // hub::ClothPlayer.
        dresser = static_cast<hub::ClothPlayer*>(rig.player->clothPlayer.Get());
    }
    // Which outfit group is shown on each body (-1: none).
    std::vector<int> Worn(const hub::ClothPlayer& d) const {
        std::vector<int> worn;
        // A group's position in its list is the outfit id, and its first part speaks for the whole
        // group. If two groups were on at once, the higher id would be reported, as later hits
        // overwrite earlier ones.
        for (const auto* list : {&d.clothDefault, &d.clothPogostick, &d.clothBycicle}) {
            int shown = -1;
            for (size_t id = 0; id < list->size(); ++id)
                if ((*list)[id] && !(*list)[id]->parts.empty() && Shown((*list)[id]->parts.front())) shown = int(id);
            // A body with no groups adds no entry, so the length of the result is the number of
            // bodies that have outfits. The first test pins it to 3.
            if (!list->empty()) worn.push_back(shown);
        }
        return worn;
    }
    // Gives the ids in child order, which is the order of the slots. Inactive children are
    // skipped, and each active one must carry a ClothView, since the result of GetComponent is
    // used unchecked.
    std::vector<int> WardrobeIds() const {
        std::vector<int> ids;
        for (Transform* child : clothes.manager->_container->children())
            if (child->gameObject()->activeSelf()) ids.push_back(child->gameObject()->GetComponent<hub::ClothView>()->clothId);
        return ids;
    }
    // Counts marks on active slots alone, so a mark left on in a switched-off slot would not show
    // up here.
    int EquipMarks() const {
        int marks = 0;
        for (Transform* child : clothes.manager->_container->children())
            if (child->gameObject()->activeSelf() && Shown(child->gameObject()->GetComponent<hub::ClothView>()->_isEquipObject)) ++marks;
        return marks;
    }

    scenes::HubSceneKit kit;
    hub::Player* bot = nullptr;
    scenes::prefabs::HubClothes clothes;
    hub::BuyClothTrigger* tigerShop = nullptr;
    hub::BuyClothTrigger* dressShop = nullptr;
    // The real player's dresser, not the bot's. Like the pointers above, it is null until Build
    // has run.
    hub::ClothPlayer* dresser = nullptr;
};

TEST_F(ClothesTest, DressingShowsTheOutfitBodyFaceAndHairOnEveryBody) {
    Build();
    ASSERT_EQ(Worn(*dresser).size(), 3u);
    const struct {
        int cloth;
        Gender gender;
        bool sneakers, bare, faceMan, faceGirl, hairMan, hairGirl;
    } cases[] = {
        {0, Gender::Man, true, false, true, false, true, false},
        {16, Gender::Women, true, false, false, true, false, true},
        {0, Gender::None, true, false, true, false, true, false},     // None dresses as a man
        {2, Gender::Unisex, true, false, true, false, true, false},   // and so does Unisex
        {3, Gender::Man, false, true, true, false, true, false},      // without sneakers
        {15, Gender::Women, true, false, false, false, false, false}, // no face, no hair
        {12, Gender::Man, false, false, true, false, false, false},   // no body at all
    };
    // The rows share one player, so each also proves that the pieces of the row before went off.
    // Going from outfit 15 to 12, for example, the body with sneakers has to disappear and the
    // man's face has to come on.
    for (const auto& c : cases) {
        rig.player->gender = int(c.gender);
        rig.player->SetCloth(c.cloth);
        // The id is expected three times because one SetCloth dresses all three bodies, whichever
        // of them is in use.
        EXPECT_EQ(Worn(*dresser), (std::vector<int>{c.cloth, c.cloth, c.cloth})) << c.cloth;
        for (hub::BodyPart* body : dresser->Bodies()) {
            EXPECT_EQ(Shown(body->bodyWithSneakers), c.sneakers) << c.cloth;
            EXPECT_EQ(Shown(body->bodyWithoutSneakers), c.bare) << c.cloth;
            EXPECT_EQ(Shown(body->faceMan), c.faceMan) << c.cloth;
            EXPECT_EQ(Shown(body->faceGirl), c.faceGirl) << c.cloth;
            EXPECT_EQ(Shown(body->hairMan), c.hairMan) << c.cloth;
            EXPECT_EQ(Shown(body->hairGirl), c.hairGirl) << c.cloth;
        }
    }
    // The pieces of the worn outfit on the visible body are on; those of the others off.
    const auto* group = dresser->clothDefault[12]->parts.front()->GetComponent<hub::ClothGroup>();
    ASSERT_FALSE(group->members.empty());
    // Here the whole chain of parents must be on, so the piece can really be seen. After the
    // change to outfit 0 the piece's own flag is asked instead, which shows that the piece itself
    // was switched off and not just something above it.
    EXPECT_TRUE(group->members.front()->activeInHierarchy());
    rig.player->SetCloth(0);
    EXPECT_FALSE(group->members.front()->activeSelf());
}

TEST_F(ClothesTest, ANewRecordAsksTheGenderAndChoosingWomenSavesItWithHerOutfitOnce) {
    Build();
    EXPECT_TRUE(clothes.genderPage->activeSelf());
    // Outfit 0 is already worn while the page still waits for an answer.
    EXPECT_EQ(Worn(*dresser), (std::vector<int>{0, 0, 0}));
    EXPECT_TRUE(Shown(dresser->bodyDefault.hairMan));

    tw.Step(1);  // out of the last save's 0.5 s
    clothes.chooseGender->SetGender(int(Gender::Women));
    EXPECT_FALSE(clothes.genderPage->activeSelf());
    EXPECT_EQ(Worn(*dresser), (std::vector<int>{16, 16, 16}));
    EXPECT_TRUE(Shown(dresser->bodyDefault.hairGirl));
    EXPECT_EQ(YG2::saves.playerData.gender, Gender::Women);
    EXPECT_EQ(YG2::saves.playerData.playerCloth.cloth, 16);
    // The one write that went out at once holds both.
    const std::string stored = tw.prefs().GetString("YG2_SavesData");
    // No frame runs between SetGender and this read, so the text can only hold what was written
    // during the call. Finding the gender and the outfit together rules out a first write with one
    // and a delayed second with the other.
    EXPECT_NE(stored.find("\"gender\": 2"), std::string::npos) << stored;
    EXPECT_NE(stored.find("\"cloth\": 16"), std::string::npos);

    // The same gender again changes no outfit.
    rig.player->SetCloth(4);
    // Setting the gender she already has must not hand out the default again: outfit 16 would then
    // replace the 4 put on just before.
    clothes.manager->ChangeGender(int(Gender::Women));
    EXPECT_EQ(Worn(*dresser), (std::vector<int>{4, 4, 4}));
}

TEST_F(ClothesTest, ShopTriggersFollowTheGenderAndOwnership) {
    YG2::saves.playerData.gender = Gender::Man;
    // With a gender in the record the page stays closed, and the shops are sorted out without
    // anyone choosing.
    Build();
    EXPECT_FALSE(clothes.genderPage->activeSelf());
    EXPECT_TRUE(tigerShop->gameObject()->activeSelf());   // Unisex
    EXPECT_FALSE(dressShop->gameObject()->activeSelf());  // the other gender's
    clothes.manager->AddCloth(2, false);
    EXPECT_FALSE(tigerShop->gameObject()->activeSelf());  // owned
    // The triggers are read straight after the calls, with no frame between, so both AddCloth and
    // ChangeGender have to refresh them before returning.
    clothes.manager->ChangeGender(int(Gender::Women));
    EXPECT_TRUE(dressShop->gameObject()->activeSelf());
}

TEST_F(ClothesTest, BuyingTakesThePriceAndWearsItAndAFailedPaymentKeepsThePageOpen) {
    YG2::saves.playerData.gender = Gender::Man;
    YG2::saves.playerData.balance = 500;
    Build();
    // The price is taken from the catalogue, so the test survives a new price as long as it stays
    // below the starting balance of 500.
    const int price = clothes.manager->Find(2)->price;
    ASSERT_LT(price, 500);
    clothes.shop->SetCloth(clothes.manager->allCloths[2]);
    EXPECT_TRUE(clothes.shopPage->activeSelf());
    clothes.shop->Buy();
    EXPECT_FALSE(clothes.shopPage->activeSelf());
    EXPECT_EQ(YG2::saves.playerData.balance, 500 - price);
    // 0 and 16 are owned from the start, and the purchase goes to the end of the list.
    EXPECT_EQ(YG2::saves.playerData.playerCloth.buyCloths, (std::vector<int32_t>{0, 16, 2}));
    EXPECT_EQ(YG2::saves.playerData.playerCloth.cloth, 2);
    EXPECT_EQ(Worn(*dresser), (std::vector<int>{2, 2, 2}));
    EXPECT_FALSE(tigerShop->gameObject()->activeSelf());

    // The second purchase relies on outfit 8 costing more than 10. A refusal must leave the
    // balance, the owned outfits and the worn outfit 2 as they were.
    YG2::saves.playerData.balance = 10;
    clothes.shop->SetCloth(clothes.manager->allCloths[8]);
    clothes.shop->Buy();
    EXPECT_TRUE(clothes.shopPage->activeSelf());
    EXPECT_EQ(YG2::saves.playerData.balance, 10);
    EXPECT_FALSE(clothes.manager->HasCloth(8));
    EXPECT_EQ(Worn(*dresser), (std::vector<int>{2, 2, 2}));
}

TEST_F(ClothesTest, TheWardrobeListsTheGendersOwnedOutfitsInOrderWithOneMark) {
    YG2::saves.playerData.gender = Gender::Man;
    YG2::saves.playerData.playerCloth.buyCloths = {0, 16, 4, 5, 2};
    YG2::saves.playerData.playerCloth.cloth = 5;
    Build();
    // From 0, 16, 4, 5, 2 the women's outfits 16 and 4 drop out. What remains keeps the stored
    // order, so 5 comes before 2.
    EXPECT_EQ(WardrobeIds(), (std::vector<int>{0, 5, 2}));
    EXPECT_EQ(EquipMarks(), 1);
    // A slot dresses the player with saving and the mark moves.
    for (Transform* child : clothes.manager->_container->children())
        if (auto* view = child->gameObject()->GetComponent<hub::ClothView>(); view->clothId == 2) view->Action();
    // The slots are read one frame after the press.
    tw.Frames(1);
    EXPECT_EQ(YG2::saves.playerData.playerCloth.cloth, 2);
    EXPECT_EQ(Worn(*dresser), (std::vector<int>{2, 2, 2}));
    EXPECT_EQ(EquipMarks(), 1);
    EXPECT_EQ(WardrobeIds(), (std::vector<int>{0, 5, 2}));
}

TEST_F(ClothesTest, ABadStoredOutfitIsLoggedAndTheGendersDefaultIsWorn) {
    // The sink must exist before Build, because the bad outfit is reported during start-up.
    testing_support::LogSink log;
    YG2::saves.playerData.gender = Gender::Women;
    YG2::saves.playerData.playerCloth.cloth = 99;
    YG2::saves.playerData.playerCloth.buyCloths = {0, 16, 99, -3};
    Build();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "The saved outfit 99"));
    EXPECT_EQ(Worn(*dresser), (std::vector<int>{16, 16, 16}));
    // 0 is left out as the man's default, while 99 and -3 get no slot, so 16 stands alone.
    EXPECT_EQ(WardrobeIds(), std::vector<int>{16});
    // Unknown ids are passed over when listing but stay in the record as they were loaded.
    EXPECT_EQ(YG2::saves.playerData.playerCloth.buyCloths, (std::vector<int32_t>{0, 16, 99, -3}));
}

TEST_F(ClothesTest, BotsTakeTheirOutfitsGenderAndAUnisexOutfitFlipsACoin) {
    Build();
    int men = 0, women = 0;
    for (int i = 0; i < 40; ++i) {
        clothes.manager->SetCloth(*clothes.manager->Find(2), bot, false, true);
        (Gender(bot->gender) == Gender::Women ? women : men)++;
    }
    // With a fair coin, five or fewer of one gender in 40 tries comes up in about 1.4 runs out of
    // a million, so the bounds hardly ever fail by chance.
    EXPECT_GT(men, 5);
    EXPECT_GT(women, 5);
    clothes.manager->SetCloth(*clothes.manager->Find(16), bot, false, true);
    EXPECT_EQ(Gender(bot->gender), Gender::Women);
    auto* botDresser = static_cast<hub::ClothPlayer*>(bot->clothPlayer.Get());
    EXPECT_TRUE(Shown(botDresser->bodyDefault.hairGirl));
}

}  // namespace
