// PetsInventory: the scene's keeper of the owned pets. It loads the pet catalogue, puts the
// record's equipped pets back on the real player's pet points when the scene starts, lists the
// pets on the inventory page with a detail panel, and equips, takes off, deletes and best-equips
// them. The live list is the record's own list (SessionData::pets), sorted in place, so every save
// carries its flags. Limits come from the record: petsStorage.maxInventorySlot (pets owned) and
// maxPetsPoints (pets best-equip puts on); by hand the player fills every free point.
//
// A stored pet id the catalogue does not know is logged once, never equipped or listed, and kept in
// the record as it is.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <unordered_set>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "foundation/creature_kit/PetsStartUp.h"
#include "foundation/save/SaveRecords.h"
#include "foundation/texts/LanguageDirectory.h"
#include "foundation/wallets/Pet.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace zumbrel {
class Player_Zumbrel;
}

namespace minigames {

class PetView;

struct PetDisplayInfo {
    engine::Ref<engine::Image> petImage;
    engine::Ref<engine::Text> petName;
    engine::Ref<engine::Text> petRare;
};

class PetsInventory : public engine::Behaviour, public foundation::PetsStartUp {
public:
    inline static engine::Ref<PetsInventory> instance;

    // ---- scene values -------------------------------------------------------------------------
    std::filesystem::path dataDirectory;  // where "GameData/Pets" is read (the game's data folder)
    engine::Ref<engine::Transform> _petContainer;
    engine::Prefab _petViewPrefab;        // a PetView on its root
    engine::Ref<engine::Image> _emptyIcon;
    engine::Ref<engine::GameObject> _buttonEquip, _buttonTakeOff, _deleteButton, _deletePetPage;
    PetDisplayInfo petDisplayInfo;
    engine::Ref<engine::Text> _bounsSpeed;
    engine::Ref<engine::Text> _currentEquipPetsAmount, _currentPetsInInventory;
    std::array<engine::Color, 5> rareColors{engine::Color{0.75f, 0.75f, 0.75f, 1}, engine::Color{0.35f, 0.8f, 0.35f, 1},
                                            engine::Color{0.3f, 0.55f, 1, 1}, engine::Color{0.7f, 0.35f, 0.95f, 1},
                                            engine::Color{1, 0.75f, 0.15f, 1}};
    // Gives the follower templates (the scene's figure prefab); none: bare followers.
    std::function<engine::Prefab(const Pet&)> makeFollower;
    // The scene shows the inventory page; without one (the creature mode) the header is not drawn.
    bool hasPage = true;

    // ---- state ----------------------------------------------------------------------------------
    bool isOpen = false;
    bool needUpdateInventory = false;
    uint32_t selectedPet = 0;  // runtime id of the record in the detail panel (0: an empty one)
    std::vector<PetPtr> allPets;

    // ---- static entries (on the instance) --------------------------------------------------------
    static void AddPet(const PetPtr& pet);
    static bool CheckInventoryFull();
    static void EquipBestPets();
    static PetPtr GetPetById(int petId);
    static engine::Color GetRareColor(PetRareType type);
    static std::optional<foundation::LanguageDirectory> GetRareName(PetRareType type);

    // ---- scene start-up -------------------------------------------------------------------------
    void InitializationPets() override;
    void InitializationPetsInventory() { InitializationPets(); }
    void LoadCatalogue();
    // A catalogue given by the scene or a test in place of the file's.
    void SetCatalogue(std::vector<PetPtr> pets) {
        allPets = std::move(pets);
        catalogueLoaded_ = true;
    }

    // ---- operations -----------------------------------------------------------------------------
    void _AddPet(const PetPtr& pet);
    bool _CheckInventoryFull();
    void _EquipBestPets();
    // Puts the record on the player's first free point; nothing without one (or for a pet the
    // catalogue does not know).
    void EquipPet(YG::PetInSave& record, zumbrel::Player_Zumbrel& player, bool needSave);
    void TakeOff(YG::PetInSave& record, zumbrel::Player_Zumbrel& player, bool needSave);
    void TakeOffAllPets(zumbrel::Player_Zumbrel& player, bool needSave);
    void DeletePet(uint32_t record, zumbrel::Player_Zumbrel& player);
    void DisplayInfo(const YG::PetInSave* record);
    void UpdateInventory(bool needSave);
    void UpdateHeaderInfo();
    void SortingPets();
    void UpdateSlotNumeric(bool needSave);
    void IsOpen(bool state);
    bool CheckPetEquip(const YG::PetInSave& record) const { return record.isEquiped; }

    // ---- buttons of the page ----------------------------------------------------------------------
    void EquipFromInventory();
    void TakeOffFromInventory();
    void TakeOffAllPetsFromInventory();
    void OpenDeletePage(bool open);
    void ConfrimDeletePet();

    // ---- lookups --------------------------------------------------------------------------------
    std::vector<YG::PetInSave>* Pets() const;
    YG::PetInSave* FindRecord(uint32_t runtimeId) const;
    // The pet of a record, logging an unknown id once.
    PetPtr PetOf(const YG::PetInSave& record);
    zumbrel::Player_Zumbrel* RealPlayer() const;
    // Followers on the real player's points.
    int EquippedFollowers() const;

    void Awake() override;
    void Start() override { UpdateHeaderInfo(); }
    void OnDestroy() override;

private:
    // Numbers records that have no runtime id yet.
    void NumberRecords();
    const YG::PetsStorage& Storage() const;

    uint32_t nextRuntimeId_ = 1;
    std::unordered_set<int> reportedUnknown_;
    bool catalogueLoaded_ = false;
};

}  // namespace minigames
