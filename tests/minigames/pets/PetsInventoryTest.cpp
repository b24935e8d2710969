/*
 * Checks the pet inventory against the saved record, the character's pet points and the header
 * texts. The fixture writes the global save record, builds a character with points and a
 * catalogue, and then starts the session before the inventory. At start-up, equipped records take
 * free points as followers and add their multipliers to the character's sum. The tests then act
 * through the inventory and compare record, followers and texts, which may differ when points run
 * short. The last tests need no scene of pets: they pass the pet storage through the save text and
 * check how the catalogue is read.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Json.h"
#include "engine/ui/Text.h"
#include "foundation/participant/PetPoints.h"
#include "foundation/participant/Player_Zumbrel.h"
#include "foundation/participant/PlayersManager_Zumbrel.h"
#include "foundation/save/SaveJsonReader.h"
#include "foundation/save/SaveJsonWriter.h"
#include "foundation/save/YG2.h"
#include "foundation/texts/TextCatalog.h"
#include "foundation/wallets/SessionData.h"
#include "minigames/pets/PetCatalog.h"
#include "minigames/pets/PetsInventory.h"
#include "scenes/prefabs/ZumbrelPlayer.h"
#include "tests/support/TestWorld.h"

using minigames::Pet;
using minigames::PetPtr;
using minigames::PetRareType;
using minigames::PetsInventory;

namespace {

// Builds a catalogue entry without names, which the inventory tests do not look at. The multiplier
// and the rarity are what the sorting goes by.
PetPtr MakePet(int id, float multiplier, PetRareType rare = PetRareType::Common) {
    auto pet = std::make_shared<Pet>();
    pet->id = id;
    pet->multiplier = multiplier;
    pet->rare.rareType = rare;
    pet->rare.dropChance = 1;
    return pet;
}

class PetsTest : public ::testing::Test {
protected:
    // A scene with the record's pets, the session link, a registry whose real player has `points`
    // pet points, and the inventory with header texts. `start` runs the scene start-up.
    void Build(std::vector<YG::PetInSave> saved, int points = 10, bool start = true) {
        // The record is global and outlives a test, so it is emptied first. The limits set next,
        // 120 and 10, differ from a new record's 40 and 3.
        YG::YG2::saves = {};
        YG::YG2::saves.playerData.petsStorage.maxInventorySlot = 120;
        YG::YG2::saves.playerData.petsStorage.maxPetsPoints = 10;
        YG::YG2::saves.playerData.petsStorage.pets = std::move(saved);
        player = scenes::prefabs::BuildZumbrelBot(tw.world(), {0, 0, 0});
        tw->BeginBuild();
        for (int i = 0; i < points; ++i) {
            auto* point = tw->CreateGameObject("PetPoint", player->transform())->AddComponent<minigames::PetPoints>();
            point->id = i;
            // Places the points in rows of five behind the character: x runs from -2 to 2 and each
            // further row lies one unit back. Point 7 stands at x 0 and z -2.5.
            point->transform()->SetLocalPosition({float(i % 5) - 2, 0.5f, -1.5f - float(i / 5)});
            player->petsPoints.emplace_back(point);
        }
        session = tw->CreateGameObject("Session")->AddComponent<foundation::SessionData>();
        roster = tw->CreateGameObject("Players")->AddComponent<foundation::PlayersManager_Zumbrel>();
        roster->allPlayers = {player};
        // The inventory works on the real player, so being listed in allPlayers is not enough.
        roster->realPlayer = player;
        GameObject* ui = tw->CreateGameObject("Inventory");
        inventory = ui->AddComponent<PetsInventory>();
        equippedText = tw->CreateGameObject("Equipped", ui->transform())->AddComponent<engine::Text>();
        ownedText = tw->CreateGameObject("Owned", ui->transform())->AddComponent<engine::Text>();
        inventory->_currentEquipPetsAmount = equippedText;
        inventory->_currentPetsInInventory = ownedText;
        std::vector<PetPtr> catalogue;
        // Place and id agree for the twelve pets. Id 7, for example, has multiplier 7 % 6 + 0.5 =
        // 1.5 and rarity 7 % 5 = 2. Ids 0 to 5 share their multipliers with 6 to 11, which gives
        // the sorting ties to settle.
        for (int id = 0; id < 12; ++id) catalogue.push_back(MakePet(id, float(id % 6) + 0.5f, PetRareType(id % 5)));
        inventory->SetCatalogue(catalogue);
        tw->EndBuild();
        if (start) {
            // Session first, then pets. A test that needs a broken scene passes start as false and
            // makes these two calls itself.
            session->InitializationSession();
            inventory->InitializationPets();
        }
        tw.Frames(1);
    }
    using GameObject = engine::GameObject;

    // The live list and not a copy. Sorting, adding and deleting move its elements, so take a
    // pointer into it just before use.
    std::vector<YG::PetInSave>& Saved() { return YG::YG2::saves.playerData.petsStorage.pets; }
    // Keeps the order of the record, so a test can check the sorting and the choice of pets
    // together.
    std::vector<int> EquippedIds() {
        std::vector<int> ids;
        for (const YG::PetInSave& r : Saved())
            if (r.isEquiped) ids.push_back(r.petId);
        return ids;
    }
    // Counts occupied points and not equipped flags; the two differ when more pets are marked than
    // the character has points.
    int Followers() const {
        int n = 0;
        for (const auto& p : player->petsPoints) n += p->IsFree() ? 0 : 1;
        return n;
    }
    // Slot and runtime ids keep their defaults, so records made for the same pet start out alike.
    static YG::PetInSave Record(int petId, bool equipped = false) {
        YG::PetInSave r;
        r.petId = petId;
        r.isEquiped = equipped;
        return r;
    }

    testing_support::TestWorld tw;
    zumbrel::Player_Zumbrel* player = nullptr;
    foundation::SessionData* session = nullptr;
    foundation::PlayersManager_Zumbrel* roster = nullptr;
    PetsInventory* inventory = nullptr;
    engine::Text* equippedText = nullptr;
    engine::Text* ownedText = nullptr;
};

}  // namespace

TEST_F(PetsTest, StartUpPutsTheRecordsEquippedPetsBackAndSumsTheirMultipliers) {
    Build({Record(1, true), Record(2), Record(3, true)});
    EXPECT_EQ(Followers(), 2);
    // Pet 1 has 1.5 and pet 3 has 3.5, so the sum is 5; pet 2 is not equipped and adds nothing.
    EXPECT_FLOAT_EQ(player->multiplier, 1.5f + 3.5f);
    EXPECT_EQ(equippedText->text(), "2/10");
    EXPECT_EQ(ownedText->text(), "3/120");
    // Sorted in the record itself: equipped first, multiplier down; slots renumbered.
    EXPECT_EQ(Saved()[0].petId, 3);
    EXPECT_EQ(Saved()[1].petId, 1);
    for (size_t i = 0; i < Saved().size(); ++i) EXPECT_EQ(Saved()[i].slotId, int(i));
}

TEST_F(PetsTest, BestEquipPutsOnTheStrongestUpToTheRecordsLimitAndTiesKeepThePreviouslyEquippedAhead) {
    // Pets 0..11 have multipliers 0.5, 1.5 .. 5.5, 0.5, 1.5 .. (id % 6 + 0.5) and rarity id % 5.
    std::vector<YG::PetInSave> saved;
    for (int id = 0; id < 12; ++id) saved.push_back(Record(id));
    Build(saved);
    // Lowered after start-up, so the limit has to be read from the record at the time of the call.
    // The character still has ten free points.
    YG::YG2::saves.playerData.petsStorage.maxPetsPoints = 3;
    PetsInventory::EquipBestPets();
    // 5.5: ids 5 (Common) and 11 (Uncommon); 4.5: ids 4 (Legendary) and 10 (Common).
    EXPECT_EQ(EquippedIds(), (std::vector<int>{11, 5, 4}));
    // Ties in multiplier go to the rarer pet: 11 comes before 5, and 4 takes the third place ahead
    // of 10. The sum is 15.5.
    EXPECT_EQ(Followers(), 3);
    EXPECT_FLOAT_EQ(player->multiplier, 5.5f + 5.5f + 4.5f);

    YG::YG2::saves.playerData.petsStorage.maxPetsPoints = 10;
    PetsInventory::EquipBestPets();
    EXPECT_EQ(Followers(), 10);
    EXPECT_EQ(EquippedIds().size(), 10u);
    // The two 0.5 pets of rarity Common (0) and Uncommon (6 is Uncommon: 6 % 5 = 1) stay off.
    for (const YG::PetInSave& r : Saved())
        if (!r.isEquiped) {
            // Ten of the twelve are on, so the two left must be the weakest, ids 0 and 6, both
            // with 0.5.
            EXPECT_FLOAT_EQ(inventory->GetPetById(r.petId)->multiplier, 0.5f);
        }
}

TEST_F(PetsTest, EqualPetsKeepTheOneEquippedBeforeAhead) {
    Build({Record(5), Record(5, true)});  // the same pet twice; the second is on
    YG::YG2::saves.playerData.petsStorage.maxPetsPoints = 1;
    // Both records have pet id 5, so the runtime id is what tells which of them kept the single
    // place.
    uint32_t before = Saved()[0].runtimeId;  // the equipped one, sorted first at start-up
    PetsInventory::EquipBestPets();
    EXPECT_TRUE(Saved()[0].isEquiped);
    EXPECT_EQ(Saved()[0].runtimeId, before);
}

TEST_F(PetsTest, ByHandEveryFreePointFillsAndAFullCharacterChangesNothing) {
    // Two points for three pets, while the record would allow ten, so the points are the limit
    // that stops the third.
    Build({Record(0), Record(1), Record(2)}, 2);
    for (int i = 0; i < 3; ++i) {
        // Equipped records are sorted to the front, so index 2 is a pet still off in each pass:
        // pet 0, then pet 1, then pet 2, which finds no free point. The pointer is taken again
        // each time because the sorting moves the records.
        inventory->DisplayInfo(&Saved()[2]);  // the weakest not yet on
        inventory->EquipFromInventory();
    }
    EXPECT_EQ(Followers(), 2);
    EXPECT_EQ(EquippedIds().size(), 2u);
}

TEST_F(PetsTest, MoreEquippedRecordsThanPointsStayMarkedButAreNotShownAndTheHeaderCountsFollowers) {
    Build({Record(0, true), Record(1, true), Record(2, true)}, 2);
    EXPECT_EQ(Followers(), 2);
    // The third pet finds no point but keeps its flag, so the player's choice is not lost from the
    // record.
    EXPECT_EQ(EquippedIds().size(), 3u);
    EXPECT_EQ(equippedText->text(), "2/10");
}

TEST_F(PetsTest, DeletingAnEquippedPetRemovesItsFollowerAndLowersTheMultiplierAtOnce) {
    Build({Record(5, true), Record(3, true)});
    EXPECT_FLOAT_EQ(player->multiplier, 5.5f + 3.5f);
    // Start-up sorted the stronger pet 5 to the front, so this picks it and leaves pet 3 with 3.5.
    inventory->DisplayInfo(&Saved()[0]);
    inventory->OpenDeletePage(true);
    inventory->ConfrimDeletePet();
    EXPECT_EQ(Saved().size(), 1u);
    EXPECT_EQ(Saved()[0].petId, 3);
    // Checked before any frame runs: the sum drops from 9 to 3.5 within the call. The follower is
    // counted after a frame, which gives its object time to go.
    EXPECT_FLOAT_EQ(player->multiplier, 3.5f);
    tw.Frames(1);
    EXPECT_EQ(Followers(), 1);
    EXPECT_EQ(inventory->selectedPet, 0u);
}

TEST_F(PetsTest, UnknownStoredIdsAreLoggedNeverEquippedNorListedAndKeptInTheRecord) {
    // The catalogue holds ids 0 to 11, so 40 lies past its end and -1 before its start; pet 2 is
    // the one that can be shown.
    Build({Record(40, true), Record(-1), Record(2, true)});
    EXPECT_TRUE(tw.log().Contains("pet id 40"));
    EXPECT_EQ(Followers(), 1);
    EXPECT_EQ(Saved().size(), 3u);
    // There are free points and the limit is ten, yet the second equip must again pass over both
    // unknown ids.
    PetsInventory::EquipBestPets();
    EXPECT_EQ(Followers(), 1);
    EXPECT_TRUE(tw.log().Contains("pet id -1"));
    // Kept as they were (the unknown equipped flag is the record's own).
    int unknown = 0;
    for (const YG::PetInSave& r : Saved()) unknown += (r.petId == 40 || r.petId == -1) ? 1 : 0;
    EXPECT_EQ(unknown, 2);
}

TEST_F(PetsTest, AFullInventoryRefusesWithTheNoticeInThePlayersLanguage) {
    // Exactly as many records as maxInventorySlot allows, so the next pet is the first to be
    // refused.
    std::vector<YG::PetInSave> saved(120, Record(0));
    Build(saved);
    EXPECT_TRUE(PetsInventory::CheckInventoryFull());
    PetsInventory::AddPet(inventory->GetPetById(1));
    EXPECT_EQ(Saved().size(), 120u);
    EXPECT_TRUE(tw.log().Contains("В инвентаре нету места!"));
    // Taken straight from the record to leave 119, so the fullness check has to count the records
    // at each call. The pet added next fills the last place.
    YG::YG2::saves.playerData.petsStorage.pets.pop_back();
    EXPECT_FALSE(PetsInventory::CheckInventoryFull());
    PetsInventory::AddPet(inventory->GetPetById(1));
    EXPECT_EQ(Saved().size(), 120u);
    // An accepted pet marks the inventory as needing an update.
    EXPECT_TRUE(inventory->needUpdateInventory);
}

TEST_F(PetsTest, WithoutTheCreatureRosterTheStartUpLogsAndStops) {
    // Start-up is held back so that the roster can be destroyed first; the frame after Destroy
    // lets it go before the two calls are made by hand.
    Build({Record(1, true)}, 10, false);
    tw->Destroy(roster->gameObject());
    tw.Frames(1);
    session->InitializationSession();
    inventory->InitializationPets();
    EXPECT_TRUE(tw.log().Contains("PlayersManager_Zumbrel.instance.realPlayer is null!"));
    // The record marks pet 1 as equipped, but without a real player there is no one to put it on.
    EXPECT_EQ(Followers(), 0);
}

TEST_F(PetsTest, FollowersTrailTheirPointAndCatchUp) {
    Build({Record(1, true)});
    minigames::PetPoints* point = player->petsPoints[0].Get();
    engine::Transform* follower = point->petInWorld->transform();
    // The points are children of the character and move with it at once, while the follower stays
    // behind and has to catch up.
    player->transform()->SetPosition({10, 0, 0});
    tw.Frames(1);
    float gap = engine::math::Distance(follower->GetPosition(), point->transform()->GetPosition());
    // Closing 5/60 of a gap of about 10 leaves roughly 9.2 after one frame, so a follower that
    // jumped to its point would fail here.
    EXPECT_GT(gap, 8.0f);  // about 5/60 of the gap closed per frame
    tw.Step(3);
    // At that rate the gap shrinks to a tiny part of its start within three seconds, far below
    // 0.01.
    EXPECT_LT(engine::math::Distance(follower->GetPosition(), point->transform()->GetPosition()), 0.01f);
}

TEST(PetsStorageRecord, RoundTripsThroughTheSaveText) {
    YG::SavesYG record;
    record.playerData.petsStorage.maxInventorySlot = 120;
    record.playerData.petsStorage.maxPetsPoints = 10;
    record.playerData.petsStorage.pets = {{.petId = 3, .slotId = 0, .isEquiped = true}, {.petId = 7, .slotId = 1}};
    std::string text = YG::SaveJsonWriter::ToText(record);
    // Read into a new record, so each value checked below must come from the text.
    YG::SavesYG back;
    YG::SaveReadReport report;
    auto json = engine::json::Parse(text);
    ASSERT_TRUE(json && YG::SaveJsonReader::Read(*json, back, report));
    const auto& s = back.playerData.petsStorage;
    EXPECT_EQ(s.maxInventorySlot, 120);
    EXPECT_EQ(s.maxPetsPoints, 10);
    ASSERT_EQ(s.pets.size(), 2u);
    EXPECT_EQ(s.pets[0].petId, 3);
    EXPECT_TRUE(s.pets[0].isEquiped);
    EXPECT_EQ(s.pets[1].slotId, 1);
    // A new record holds 40 and 3, so the 120 and 10 above cannot be defaults that the reader left
    // in place.
    EXPECT_EQ(YG::SavesYG{}.playerData.petsStorage.maxInventorySlot, 40);
    EXPECT_EQ(YG::SavesYG{}.playerData.petsStorage.maxPetsPoints, 3);
}

TEST(PetCatalogue, TheGamesCatalogueRunsWithoutGapsOverEveryRarity) {
    testing_support::TestWorld tw;
    auto pets = minigames::PetCatalog::Load(foundation::TextCatalog::DefaultDataDirectory());
    ASSERT_GE(pets.size(), 12u);
    // Indexed by the rarity's number, 0 to 4; a new rarity needs a longer array, or the write in
    // the loop runs past its end.
    bool rarity[5] = {};
    for (size_t i = 0; i < pets.size(); ++i) {
        // Id and place must be equal, as a pet is looked up by its place in the list.
        EXPECT_EQ(pets[i]->id, int(i));
        // Passes when the names in all three languages are filled in; one empty name is enough to
        // fail.
        EXPECT_FALSE(pets[i]->petName.ru.empty() || pets[i]->petName.en.empty() || pets[i]->petName.tr.empty());
        rarity[int(pets[i]->rare.rareType)] = true;
    }
    for (bool r : rarity) EXPECT_TRUE(r);
    EXPECT_EQ(tw.log().Count(engine::LogLevel::Error), 0);
}

TEST(PetCatalogue, AGapOrADuplicateIdIsReportedWithTheFileAndTheId) {
    testing_support::TestWorld tw;
    // The second 2 is dropped, which leaves 0, 1, 2 and 5 in id order. Pet 5 then stands at place
    // 3, where id 3 belongs, and is reported.
    auto json = engine::json::Parse(R"({"pets": [{"id": 0}, {"id": 2}, {"id": 2}, {"id": 1}, {"id": 5}]})");
    auto pets = minigames::PetCatalog::Read(*json, "pets.json");
    EXPECT_TRUE(tw.log().Contains("pets.json: pet id 2 appears twice; the second is left out"));
    EXPECT_TRUE(tw.log().Contains("pets.json: pet id 5 stands at place 3"));
    // Reporting the gap does not remove the pet: just the duplicate is gone, so four of the five
    // entries stay.
    EXPECT_EQ(pets.size(), 4u);
    EXPECT_TRUE(minigames::PetCatalog::Find(pets, 1));
    EXPECT_TRUE(minigames::PetCatalog::Find(pets, 2));
    // Id 4 was not in the text at all. Pet 5 was kept, but it does not stand at the place its id
    // names, so it is not found either.
    EXPECT_FALSE(minigames::PetCatalog::Find(pets, 4));
    EXPECT_FALSE(minigames::PetCatalog::Find(pets, 5));
}
