/*
 * Checks what the tower's coins and presents give: wings from the shop, pets from cases and the
 * chain of free presents. ShopTest drives WingsShop and PlayerWings on the real player, so a
 * purchase can be followed from the button to the record, the model and the ladder strength.
 * CaseTest joins a PetCaseManager to a PetsInventory and replaces its random roll, so the drawn
 * pet is known beforehand. The presents open their cases through that same manager, and so share
 * its busy state. Both fixtures change YG2::saves directly to set the balance a test needs.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipGenerator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/creature_kit/PresentsView_Drevik.h"
#include "foundation/participant/PetPoints.h"
#include "foundation/targets/RewardTargets.h"
#include "minigames/drevik/PetCaseManager.h"
#include "minigames/drevik/PlayerWings.h"
#include "minigames/drevik/PresentsManager_Drevik.h"
#include "minigames/drevik/WingsShop.h"
#include "minigames/pets/PetsInventory.h"
#include "tests/minigames/drevik/DrevikFixture.h"

using foundation::InterfaceSound;
using namespace engine;
using minigames::PetCaseManager;

namespace {

// With `model` false the prefab stays empty, giving a wing that can be worn without a model to
// show. The id doubles as the name in all three languages.
minigames::WingPtr MakeWing(std::string id, int price, float multiplier, bool model = true) {
    auto w = std::make_shared<minigames::Wing>();
    w->id = std::move(id);
    w->price = price;
    w->multiplier = multiplier;
    w->wingName = {w->id, w->id, w->id};
    if (model) w->worldPrefab = [](World& world) { return world.CreateGameObject("WingModel"); };
    return w;
}

// The multiplier equals the id, so the player's multiplier tells which pet has been put on.
minigames::PetPtr MakePet(int id, float weight, minigames::PetRareType rare = minigames::PetRareType::Common) {
    auto pet = std::make_shared<minigames::Pet>();
    pet->id = id;
    pet->rare.dropChance = weight;
    pet->rare.rareType = rare;
    pet->multiplier = float(id);
    return pet;
}

// Takes the place of the rewarded ad service and only notes which reward was asked for. It grants
// nothing, so a test calls GetPresent itself to act as the ad that was watched to the end.
class RecordingAds final : public Behaviour, public services::IRewardedAd {
public:
    void SetStealEgg(services::IEgg*) override {}
    void SetStealZumbrel(services::IUIEquipZone*) override {}
    void MyRewardAdvShow(const std::string& id) override { asked.push_back(id); }
    std::vector<std::string> asked;
};

class ShopTest : public drevik_test::DrevikFixture {
protected:
    // Each call adds a new PlayerWings and a new shop page, and the members point to the latest
    // pair. A test that builds repeatedly and checks the player's strength has to destroy the
    // former pair first.
    void BuildShop(std::vector<minigames::WingPtr> wings) {
        tw->BeginBuild();
        wearer = rig.root->AddComponent<minigames::PlayerWings>();
        GameObject* page = tw->CreateGameObject("WingsShop");
        shop = page->AddComponent<minigames::WingsShop>();
        shop->allWings = std::move(wings);
        shop->actionButton = page->AddComponent<Button>();
        shop->actionLabel = tw->CreateGameObject("Label", page->transform())->AddComponent<Text>();
        tw->EndBuild();
        tw.Frames(1);
    }
    // Only direct children of the player with the name given by MakeWing's prefab are counted,
    // which shows whether an old model stayed behind.
    int Models() const {
        int n = 0;
        for (Transform* child : rig.root->transform()->children()) n += child->gameObject()->name == "WingModel" ? 1 : 0;
        return n;
    }

    minigames::PlayerWings* wearer = nullptr;
    minigames::WingsShop* shop = nullptr;
};

}  // namespace

TEST_F(ShopTest, WingsListCheapestFirstEqualPricesInTheirOrderAndTheFirstGivenIsSelected) {
    // a and c tie at 900 and must keep their given order behind b. The selection is a, the first
    // in the given list, not b, the first in the sorted one.
    auto a = MakeWing("a", 900, 1), b = MakeWing("b", 300, 1), c = MakeWing("c", 900, 1);
    BuildShop({a, b, c});
    EXPECT_EQ(shop->sortedWings, (std::vector<minigames::WingPtr>{b, a, c}));
    EXPECT_EQ(shop->selectedWing, a);

    BuildShop({});
    EXPECT_EQ(shop->selectedWing, nullptr);
}

TEST_F(ShopTest, BuyingNeedsTheCoinsOffersEquipAndWearingBLeavesOneModelAndDefaultPlusB) {
    auto a = MakeWing("a", 300, 1.5f), b = MakeWing("b", 500, 2.5f);
    BuildShop({a, b});
    // One coin short of the price: the balance must stay whole and no wing may enter the record.
    YG::YG2::saves.playerData.drevikBalance = 299;
    shop->actionButton->onClick.Invoke();
    EXPECT_TRUE(YG::YG2::saves.playerData.purchasedWings.empty());
    EXPECT_EQ(YG::YG2::saves.playerData.drevikBalance, 299);
    EXPECT_EQ(sounds, (std::vector<InterfaceSound>{InterfaceSound::Error}));

    YG::YG2::saves.playerData.drevikBalance = 1000;
    shop->actionButton->onClick.Invoke();  // buys a
    EXPECT_EQ(YG::YG2::saves.playerData.purchasedWings, (std::vector<std::string>{"a"}));
    // The one button has two roles: it buys while the selected wing is not owned and equips once
    // it is, so the label has to change with the purchase.
    EXPECT_EQ(shop->actionLabel->text(), "Equip");
    EXPECT_FALSE(wearer->wing);  // buying does not equip
    shop->actionButton->onClick.Invoke();  // equips a
    EXPECT_EQ(wearer->wing, a);

    // TryBuyWing and EquipWing act on the selected wing, so the selection comes first. After a,
    // 700 coins are left, enough for the 500 of b.
    shop->SelectWing(b);
    shop->TryBuyWing();
    shop->EquipWing();
    tw.Frames(1);
    EXPECT_EQ(wearer->wing, b);
    EXPECT_EQ(Models(), 1);
    // The bonus of a is gone: wings stacked on each other would give 5 + 1.5 + 2.5 = 9.
    EXPECT_FLOAT_EQ(kit.climb->ladderStrength, 5 + 2.5f);
    EXPECT_EQ(YG::YG2::saves.playerData.currentWing, "b");
}

TEST_F(ShopTest, AQuitRightAfterAPurchaseKeepsTheDebitAndTheWing) {
    BuildShop({MakeWing("a", 300, 1)});
    YG::YG2::saves.playerData.drevikBalance = 1000;
    YG::YG2::SaveProgress();  // a write just before: both of the purchase's saves wait
    shop->TryBuyWing();
    // Quitting has to write out what is still waiting. The check then reads the stored record,
    // since the one in memory would show 700 coins even if nothing had been written.
    tw->Quit();
    auto stored = Stored();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->playerData.drevikBalance, 700);
    EXPECT_EQ(stored->playerData.purchasedWings, (std::vector<std::string>{"a"}));
}

TEST_F(ShopTest, TheSavedWingIsPutBackOnAndAnUnknownOneGivesNone) {
    auto a = MakeWing("a", 300, 1.5f, false);
    const struct {
        const char* saved;
        minigames::WingPtr worn;
        float strength;
    } cases[] = {{"a", a, 6.5f}, {"gone", nullptr, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved);
        YG::YG2::saves.playerData.currentWing = c.saved;
        // The strength is set back to its default because the case before left 6.5, on which the
        // next bonus would be added.
        kit.climb->ladderStrength = 5;
        BuildShop({a});
        EXPECT_EQ(wearer->wing, c.worn);
        EXPECT_FLOAT_EQ(kit.climb->ladderStrength, c.strength);
        // Without this the next BuildShop would leave two PlayerWings on the same player; the
        // frame after it lets the removal take effect.
        tw->Destroy(wearer);
        tw->Destroy(shop->gameObject());
        tw.Frames(1);
    }
    EXPECT_TRUE(tw.log().Contains("Не найдено таких крыльев"));
}

// ---- cases ----------------------------------------------------------------------------------------

TEST(PetCaseRoll, WeightsShareTheRollAndBothEndsCount) {
    // The running sums are 1, 2 and 4, and the first pet whose sum reaches the roll is taken. A
    // roll exactly on a sum therefore belongs to the earlier pet: 1 gives pet 0, 1.001 gives pet
    // 1.
    minigames::PetCollection c;
    c.collection = {MakePet(0, 1), MakePet(1, 1), MakePet(2, 2)};
    const struct {
        float roll;
        int pet;
    } cases[] = {{0, 0}, {1, 0}, {1.001f, 1}, {2, 1}, {2.001f, 2}, {4, 2}};
    for (const auto& r : cases) EXPECT_EQ(PetCaseManager::PickByRoll(c, r.roll)->id, r.pet) << r.roll;

    minigames::PetCollection zero;
    // The running sums are 0, 1, 1 and 2. Pet 2 adds nothing to the sum before it, so pet 1 always
    // reaches the roll first.
    zero.collection = {MakePet(0, 0), MakePet(1, 1), MakePet(2, 0), MakePet(3, 1)};
    EXPECT_EQ(PetCaseManager::PickByRoll(zero, 0)->id, 0);      // only exactly on its sum
    EXPECT_EQ(PetCaseManager::PickByRoll(zero, 0.5f)->id, 1);
    EXPECT_EQ(PetCaseManager::PickByRoll(zero, 1)->id, 1);      // the zero after it never
    EXPECT_EQ(PetCaseManager::PickByRoll(zero, 1.5f)->id, 3);
}

namespace {

// An inventory of three slots, three pet points on the player and one case at 100 coins. The case
// holds the inventory's own pets, so a drawn id is one that the inventory knows.
class CaseTest : public drevik_test::DrevikFixture {
protected:
    void SetUp() override {
        DrevikFixture::SetUp();
        YG::YG2::saves.playerData.petsStorage.maxInventorySlot = 3;
        tw->BeginBuild();
        for (int i = 0; i < 3; ++i) {
            auto* point = tw->CreateGameObject("PetPoint", rig.root->transform())->AddComponent<minigames::PetPoints>();
            rig.player->petsPoints.emplace_back(point);
        }
        GameObject* pets = tw->CreateGameObject("Pets");
        inventory = pets->AddComponent<minigames::PetsInventory>();
        inventory->_currentEquipPetsAmount = tw->CreateGameObject("Equipped", pets->transform())->AddComponent<Text>();
        inventory->_currentPetsInInventory = tw->CreateGameObject("Owned", pets->transform())->AddComponent<Text>();
        inventory->SetCatalogue({MakePet(0, 1), MakePet(1, 1), MakePet(2, 2, minigames::PetRareType::Legendary)});
        GameObject* opener = tw->CreateGameObject("Cases");
        cases = opener->AddComponent<PetCaseManager>();
        cases->_dropSound = opener->AddComponent<AudioSource>();
        cases->_defaultDrop = ClipGenerator::Tone("Drop", 440, 0.2f);
        cases->_rareDrop = ClipGenerator::Tone("RareDrop", 880, 0.2f);
        // Replaces the random draw: `rollAt` is the share of the total weight, here 4. 0 draws the
        // first pet, and 1 rolls 4 and draws the last.
        cases->roll = [this](float total) { return rollAt * total; };
        tw->EndBuild();
        inventory->InitializationPets();
        auto c = std::make_shared<minigames::PetCollection>();
        c->collection = inventory->allPets;
        c->price = 100;
        paid = c;
        tw.Frames(1);
        ClearCaught();
    }
    // This is the live record, not a copy, so resizing or clearing it in a test changes what the
    // case manager finds.
    std::vector<YG::PetInSave>& Pets() { return YG::YG2::saves.playerData.petsStorage.pets; }

    minigames::PetsInventory* inventory = nullptr;
    PetCaseManager* cases = nullptr;
    minigames::PetCollectionPtr paid;
    float rollAt = 0;
};

}  // namespace

TEST_F(CaseTest, APaidCaseSavesTheDrawnPetAtOnceOpensByItselfAfterTenSecondsAndPutsTheBestOn) {
    YG::YG2::saves.playerData.drevikBalance = 150;
    rollAt = 1;  // the last, legendary pet
    PetCaseManager::SetDataCase(paid, false);
    // `false` asks for payment, so 150 - 100 leaves 50; `true` opens the case free of charge.
    EXPECT_EQ(YG::YG2::saves.playerData.drevikBalance, 50);
    ASSERT_EQ(Pets().size(), 1u);  // in the record before the egg opens
    EXPECT_EQ(Pets()[0].petId, 2);
    EXPECT_TRUE(cases->isOpening);
    // The two steps stand on either side of the ten second mark, at 9.9 and 10.1 s, with no tap
    // made.
    tw.Step(9.9f);
    EXPECT_TRUE(cases->isOpening);
    tw.Step(0.2f);
    EXPECT_FALSE(cases->isOpening);
    EXPECT_TRUE(Pets()[0].isEquiped);
    EXPECT_FLOAT_EQ(rig.player->multiplier, 2);
    // isOpening covers only the egg, while IsBusy also covers the reveal after it. New cases must
    // wait for the second.
    EXPECT_TRUE(cases->IsBusy());  // the reveal shows for 1.5 s
    tw.Step(1.6f);
    EXPECT_FALSE(cases->IsBusy());
    // The progress is full again, ready for the next egg to count down from.
    EXPECT_FLOAT_EQ(cases->progress, 100);
}

TEST_F(CaseTest, TwentyTapsAtOnceOpenTheEggAtOnce) {
    PetCaseManager::SetDataCase(paid, true);
    for (int i = 0; i < 20; ++i) cases->TapOpen();
    // Twenty taps use up the whole 100, which fits 5 for each tap. The frames that follow let the
    // manager act on the empty progress.
    EXPECT_FLOAT_EQ(cases->progress, 0);
    tw.Frames(2);
    EXPECT_FALSE(cases->isOpening);
    EXPECT_TRUE(cases->IsBusy());
}

TEST_F(CaseTest, RefusedCasesPayNothingAndRequestsWhileBusyAreDropped) {
    // Short of coins: the error sound and back to idle.
    YG::YG2::saves.playerData.drevikBalance = 99;
    PetCaseManager::SetDataCase(paid, false);
    EXPECT_FALSE(cases->IsBusy());
    EXPECT_TRUE(Pets().empty());
    EXPECT_EQ(sounds, (std::vector<InterfaceSound>{InterfaceSound::Error}));

    // Busy: a second case is dropped.
    PetCaseManager::SetDataCase(paid, true);
    PetCaseManager::SetDataCase(paid, true);
    EXPECT_EQ(Pets().size(), 1u);

    // Full: nothing paid, nothing added.
    tw.Step(13);
    // The 13 s outlast the egg and its reveal (10 + 1.5 s), so the manager is idle and only the
    // three filled slots can be the cause of the refusal.
    Pets().resize(3);
    YG::YG2::saves.playerData.drevikBalance = 500;
    PetCaseManager::SetDataCase(paid, false);
    EXPECT_EQ(YG::YG2::saves.playerData.drevikBalance, 500);
    EXPECT_EQ(Pets().size(), 3u);
    EXPECT_TRUE(tw.log().Contains("Inventory full"));

    // A case without pets is refused before payment.
    Pets().clear();
    // The slots are free and the coins suffice, which leaves the empty collection as the reason.
    PetCaseManager::SetDataCase(std::make_shared<minigames::PetCollection>(), false);
    EXPECT_EQ(YG::YG2::saves.playerData.drevikBalance, 500);
    EXPECT_FALSE(cases->IsBusy());
}

TEST_F(CaseTest, ThePresentChainUnlocksInTurnAndAsksForNoAdWhileACaseOpens) {
    tw->BeginBuild();
    auto* ads = tw->CreateGameObject("Ads")->AddComponent<RecordingAds>();
    auto* manager = tw->CreateGameObject("Presents")->AddComponent<minigames::PresentsManager_Drevik>();
    for (int i = 0; i < 3; ++i) {
        GameObject* button = tw->CreateGameObject("Present");
        button->AddComponent<Button>();
        auto* view = button->AddComponent<foundation::PresentsView_Drevik>();
        view->id = i;
        view->rewardId = "freeDrevik_" + std::to_string(i);
        view->_lockedOverlay = tw->CreateGameObject("Lock", button->transform());
        // Only the first present starts open; each later one waits for the present before it to be
        // granted.
        view->isUnlock = i == 0;
        manager->allPresents.emplace_back(view);
    }
    manager->petCollection1 = manager->petCollection2 = manager->petCollection3 = paid;
    tw->EndBuild();
    tw.Frames(1);
    auto view = [&](int i) { return manager->allPresents[size_t(i)].Get(); };

    view(1)->Action();  // locked
    view(0)->Action();
    EXPECT_EQ(ads->asked, (std::vector<std::string>{"freeDrevik_0"}));
    // Stands for the reward of the ad asked for above. Granting uses the present up, unlocks the
    // next and opens a case free of charge.
    manager->GetPresent(0);
    EXPECT_TRUE(cases->isOpening);
    EXPECT_FALSE(view(0)->_button->interactable);
    EXPECT_TRUE(view(1)->isUnlock);
    EXPECT_TRUE(tw.log().Contains("Unlocked next present with id: 1"));

    view(1)->Action();  // a case is opening: no ad
    EXPECT_EQ(ads->asked.size(), 1u);
    manager->GetPresent(1);  // granted all the same: refused, yet used and the next unlocked
    EXPECT_EQ(Pets().size(), 1u);
    EXPECT_FALSE(view(1)->_button->interactable);
    EXPECT_TRUE(view(2)->isUnlock);

    tw.Step(13);
    // The first case is over by now, so the present may ask for its ad again.
    view(2)->Action();
    EXPECT_EQ(ads->asked.back(), "freeDrevik_2");
    manager->GetPresent(2);
    EXPECT_TRUE(tw.log().Contains("All presents unlocked! Last id: 2"));
    // An id outside 0 to 2 must end in the log message and not index the list of presents.
    manager->GetPresent(7);
    EXPECT_TRUE(tw.log().Contains("Invalid present id: 7. Array length: 3"));
}
