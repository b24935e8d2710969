/*
 * Edits the session's pet list in place and keeps the followers on the player's points, the page's
 * entries and the detail panel in step with it. Runtime ids tie these together: FindRecord turns
 * an id back into a record, because sorting, adding and deleting move records in memory.
 * Equipping, taking off and deleting change points and flags first, then go through
 * UpdateInventory, which sorts, renumbers, optionally saves and rebuilds the entries. Static
 * entries other than GetRareName forward to the live instance and do nothing or return a default
 * without one. InitializationPets loads the catalogue before it resolves records.
 */
#include "minigames/pets/PetsInventory.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/creature_kit/Message_Zumbrel.h"
#include "foundation/participant/PetPoints.h"
#include "foundation/participant/Player_Zumbrel.h"
#include "foundation/participant/PlayersManager_Zumbrel.h"
#include "foundation/save/YG2.h"
#include "foundation/texts/TextCatalog.h"
#include "foundation/texts/TextLanguage.h"
#include "foundation/texts/TextUtility.h"
#include "foundation/texts/UTF_Zumbrel.h"
#include "foundation/wallets/SessionData.h"
#include "minigames/pets/PetCatalog.h"
#include "minigames/pets/PetView.h"

namespace minigames {
namespace {

// Scene references may be unset, as in a scene without the page, so this helper and SetText skip
// them instead of failing.
void Show(const engine::Ref<engine::GameObject>& object, bool visible) {
    if (engine::GameObject* go = object.Get()) go->SetActive(visible);
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.Get()) t->SetText(value);
}

const foundation::LanguageDirectory kFullNotice{"Инвентарь заполнен! \n Освободите место",
                                                "The inventory is full! \n Make room", "Envanter dolu! \n Yer acin"};

}  // namespace

// ---- set-up ---------------------------------------------------------------------------------------

void PetsInventory::Awake() {
    instance = this;
    // A directory given by the scene before Awake wins; the default is filled in only when there
    // is none.
    if (dataDirectory.empty()) dataDirectory = foundation::TextCatalog::DefaultDataDirectory();
}

void PetsInventory::OnDestroy() {
    // Another inventory may have taken over the static reference in its own Awake, so it is
    // cleared only while it still points here.
    if (instance.Get() == this) instance.Reset();
}

void PetsInventory::LoadCatalogue() {
    // Uses dataDirectory and makeFollower as they are at this moment, so both have to be set
    // before the first load.
    allPets = PetCatalog::Load(dataDirectory, makeFollower);
    catalogueLoaded_ = true;
}

const YG::PetsStorage& PetsInventory::Storage() const { return YG::YG2::saves.playerData.petsStorage; }

std::vector<YG::PetInSave>* PetsInventory::Pets() const {
    foundation::SessionData* session = foundation::SessionData::instance.Get();
    return session ? session->pets : nullptr;
}

void PetsInventory::NumberRecords() {
    if (std::vector<YG::PetInSave>* pets = Pets())
        for (YG::PetInSave& record : *pets)
            if (record.runtimeId == 0) record.runtimeId = nextRuntimeId_++;
}

// The pointer leads into the list itself and is good only until the list is sorted, grows or loses
// an element; keep the id across such calls. An id of 0 never matches, so an empty selection gives
// null even while unnumbered records exist.
YG::PetInSave* PetsInventory::FindRecord(uint32_t runtimeId) const {
    std::vector<YG::PetInSave>* pets = Pets();
    if (!pets || runtimeId == 0) return nullptr;
    for (YG::PetInSave& record : *pets)
        if (record.runtimeId == runtimeId) return &record;
    return nullptr;
}

PetPtr PetsInventory::PetOf(const YG::PetInSave& record) {
    PetPtr pet = PetCatalog::Find(allPets, record.petId);
    // The insert reports true only the first time an id enters the set, so an unknown pet is
    // logged once although each list rebuild asks for it again. Known pets never reach the insert.
    if (!pet && reportedUnknown_.insert(record.petId).second)
        engine::Log::Error(fmt::format("[PetsInventory] The record holds pet id {}, which the catalogue does not know; "
                                       "it is kept but not shown",
                                       record.petId),
                           this);
    return pet;
}

zumbrel::Player_Zumbrel* PetsInventory::RealPlayer() const {
    foundation::PlayersManager_Zumbrel* roster = foundation::PlayersManager_Zumbrel::instance.Get();
    return roster ? roster->realPlayer.Get() : nullptr;
}

int PetsInventory::EquippedFollowers() const {
    const zumbrel::Player_Zumbrel* player = RealPlayer();
    if (!player) return 0;
    int n = 0;
    // Counts occupied points rather than isEquiped flags, so a flagged pet that found no free
    // point is left out.
    for (const auto& point : player->petsPoints)
        if (const PetPoints* p = point.Get(); p && !p->IsFree()) ++n;
    return n;
}

// ---- static entries -------------------------------------------------------------------------------

void PetsInventory::AddPet(const PetPtr& pet) {
    if (PetsInventory* self = instance.Get()) self->_AddPet(pet);
}

bool PetsInventory::CheckInventoryFull() {
    PetsInventory* self = instance.Get();
    return self && self->_CheckInventoryFull();
}

void PetsInventory::EquipBestPets() {
    if (PetsInventory* self = instance.Get()) self->_EquipBestPets();
}

PetPtr PetsInventory::GetPetById(int petId) {
    PetsInventory* self = instance.Get();
    return self ? PetCatalog::Find(self->allPets, petId) : nullptr;
}

engine::Color PetsInventory::GetRareColor(PetRareType type) {
    PetsInventory* self = instance.Get();
    size_t i = size_t(type);
    // The five colours are indexed by the rarity's number, so a value outside 0 to 4 falls back to
    // white, as does a call without an instance.
    if (!self || i >= self->rareColors.size()) return engine::Color::White();
    return self->rareColors[i];
}

std::optional<foundation::LanguageDirectory> PetsInventory::GetRareName(PetRareType type) {
    switch (type) {
        case PetRareType::Common: return foundation::LanguageDirectory{"Обычный", "Common", "Normal"};
        case PetRareType::Uncommon: return foundation::LanguageDirectory{"Необычный", "Uncommon", "Olmadik"};
        case PetRareType::Rare: return foundation::LanguageDirectory{"Редкий", "Rare", "Nadir"};
        case PetRareType::Mythical: return foundation::LanguageDirectory{"Мифический", "Mythical", "Efsanevi"};
        case PetRareType::Legendary: return foundation::LanguageDirectory{"Легендарный", "Legendary", "Super Nadir"};
    }
    // Reached by a value outside the five named rarities; DisplayInfo then shows an empty rarity
    // line.
    return std::nullopt;
}

// ---- start-up -------------------------------------------------------------------------------------

void PetsInventory::InitializationPets() {
    // A catalogue supplied through SetCatalogue has already set the flag and is not overwritten by
    // the one on disk.
    if (!catalogueLoaded_) LoadCatalogue();
    std::vector<YG::PetInSave>* pets = Pets();
    if (!pets) {
        engine::Log::Error("SessionData.instance.pets is null!", this);
        return;
    }
    zumbrel::Player_Zumbrel* player = RealPlayer();
    if (!player) {
        engine::Log::Error("PlayersManager_Zumbrel.instance.realPlayer is null!", this);
        return;
    }
    // Ids come before equipping, because each point is given the id of the record whose follower
    // it carries.
    NumberRecords();
    // These flags come from the stored record, so nothing is saved here. EquipPet neither adds nor
    // moves records, which keeps the indices valid through the loop.
    for (size_t i = 0; i < pets->size(); ++i)
        if ((*pets)[i].isEquiped) EquipPet((*pets)[i], *player, false);
    DisplayInfo(nullptr);
    UpdateInventory(false);
    player->UpdatePetsCharacteristics();
}

// ---- equipping ------------------------------------------------------------------------------------

void PetsInventory::EquipPet(YG::PetInSave& record, zumbrel::Player_Zumbrel& player, bool needSave) {
    PetPtr pet = PetOf(record);
    if (!pet) return;
    PetPoints* point = nullptr;
    for (const auto& p : player.petsPoints)
        if (PetPoints* candidate = p.Get(); candidate && candidate->IsFree()) {
            point = candidate;
            break;
        }
    // With no free point the call ends before a follower is created or the flag is changed, and
    // without a save.
    if (!point) return;
    // The point is handed this id below, and TakeOff later finds the point by it, so the record
    // must have one by now.
    if (record.runtimeId == 0) record.runtimeId = nextRuntimeId_++;

    // A pet without a prefab, or one whose prefab gives no object, still gets a bare follower, so
    // the point is filled either way. The marker component is added only if the prefab does not
    // bring its own.
    engine::GameObject* follower = pet->petPrefab ? world().Instantiate(pet->petPrefab) : nullptr;
    if (!follower) follower = world().CreateGameObject("Pet");
    follower->transform()->SetPosition(point->transform()->GetPosition());
    follower->transform()->SetRotation(engine::Quaternion{1, 0, 0, 0});
    PetInWorld* marker = follower->GetComponent<PetInWorld>();
    if (!marker) marker = follower->AddComponent<PetInWorld>();
    marker->slotId = 0;
    record.isEquiped = true;
    point->Equip(marker, record.runtimeId, pet);

    if (needSave) foundation::SessionData::Save(true);
    // Redraws the panel for the selected pet, which need not be the one just equipped; its buttons
    // follow the flag set above. With nothing selected the panel is emptied.
    DisplayInfo(FindRecord(selectedPet));
}

void PetsInventory::TakeOff(YG::PetInSave& record, zumbrel::Player_Zumbrel& player, bool needSave) {
    PetPoints* holder = nullptr;
    // The follower is found by runtime id, not by pet id, so of two owned pets of the same kind
    // the right one is removed.
    for (const auto& p : player.petsPoints)
        if (PetPoints* point = p.Get(); point && !point->IsFree() && point->petInSave == record.runtimeId) {
            holder = point;
            break;
        }
    if (!holder) return;
    // The point is released before DisplayInfo runs, because the header it redraws counts the
    // occupied points.
    holder->TakeOff();
    record.isEquiped = false;
    DisplayInfo(nullptr);
    if (needSave) foundation::SessionData::Save(true);
}

void PetsInventory::TakeOffAllPets(zumbrel::Player_Zumbrel& player, bool needSave) {
    // The id that each point's TakeOff returns leads back to the record whose flag is cleared; if
    // FindRecord has no match for it, no flag changes.
    for (const auto& p : player.petsPoints)
        if (PetPoints* point = p.Get())
            if (YG::PetInSave* record = FindRecord(point->TakeOff())) record->isEquiped = false;
    DisplayInfo(nullptr);
    if (zumbrel::Player_Zumbrel* real = RealPlayer()) real->UpdatePetsCharacteristics();
    if (needSave) foundation::SessionData::Save(true);
}

void PetsInventory::_EquipBestPets() {
    zumbrel::Player_Zumbrel* player = RealPlayer();
    std::vector<YG::PetInSave>* pets = Pets();
    if (!player || !pets) return;
    // Comes before the sort because equipped pets rank first: with its flag still set, an equipped
    // pet of multiplier 2 would stay ahead of an unequipped one of 3. No save is made until the
    // final UpdateInventory.
    TakeOffAllPets(*player, false);
    SortingPets();
    UpdateSlotNumeric(false);
    // Clamping at 0 keeps a negative limit from turning into a huge unsigned count. With 5 pets
    // and a limit of 3 the first 3 are tried; EquipPet passes over unknown pets and stops placing
    // when the points run out.
    size_t count = std::min(pets->size(), size_t(std::max(0, Storage().maxPetsPoints)));
    for (size_t i = 0; i < count; ++i) EquipPet((*pets)[i], *player, false);
    UpdateInventory(true);
}

void PetsInventory::DeletePet(uint32_t runtimeId, zumbrel::Player_Zumbrel& player) {
    std::vector<YG::PetInSave>* pets = Pets();
    if (YG::PetInSave* record = FindRecord(runtimeId)) {
        // Taking the pet off needs the record, so it precedes the erase. TakeOff leaves the list's
        // order alone, so the pointer still gives the index: the third record is at data() + 2 and
        // index 2 is erased.
        if (record->isEquiped) TakeOff(*record, player, false);
        pets->erase(pets->begin() + (record - pets->data()));
    }
    // DisplayInfo with null leaves selectedPet as it is, so the erased record's id has to be
    // cleared here.
    selectedPet = 0;
    DisplayInfo(nullptr);
    UpdateInventory(true);
    Show(_deletePetPage, false);
}

// ---- the list -------------------------------------------------------------------------------------

void PetsInventory::SortingPets() {
    std::vector<YG::PetInSave>* pets = Pets();
    if (!pets) return;
    // Every record gets an id before the list is shown, since each entry stores it for its button.
    NumberRecords();
    // Pets the catalogue does not know sort last and stay where they are among themselves.
    auto key = [this](const YG::PetInSave& r) {
        PetPtr pet = PetCatalog::Find(allPets, r.petId);
        // Compared from left to right and sorted in descending order: known before unknown,
        // equipped before not, then the higher multiplier, then the higher rarity. An equipped pet
        // of multiplier 2 thus precedes an unequipped one of 3, and rarity decides only between
        // equal multipliers.
        return std::tuple(pet != nullptr, r.isEquiped, pet ? pet->multiplier : 0.0f, pet ? int(pet->rare.rareType) : 0);
    };
    std::stable_sort(pets->begin(), pets->end(), [&](const YG::PetInSave& a, const YG::PetInSave& b) {
        return key(a) > key(b);
    });
}

void PetsInventory::UpdateSlotNumeric(bool needSave) {
    if (std::vector<YG::PetInSave>* pets = Pets())
        for (size_t i = 0; i < pets->size(); ++i) (*pets)[i].slotId = int32_t(i);
    if (needSave) foundation::SessionData::Save(true);
}

void PetsInventory::UpdateInventory(bool needSave) {
    std::vector<YG::PetInSave>* pets = Pets();
    if (!pets) {
        engine::Log::Error("SessionData.instance.pets is null!", this);
        return;
    }
    SortingPets();
    // The save, if asked for, happens here, after sorting and numbering, so the stored list has
    // the order that the page shows.
    UpdateSlotNumeric(needSave);
    if (engine::Transform* container = _petContainer.Get()) {
        // Entries are not updated one by one: the old ones are all destroyed and new ones made
        // from the sorted list.
        for (engine::Transform* child : container->children()) world().Destroy(child->gameObject());
        if (_petViewPrefab)
            for (const YG::PetInSave& record : *pets) {
                if (!PetOf(record)) continue;
                engine::GameObject* entry = world().Instantiate(_petViewPrefab, container);
                if (PetView* view = entry ? entry->GetComponent<PetView>() : nullptr) view->SetData(record);
            }
    }
    Show(_deletePetPage, false);
    UpdateHeaderInfo();
    if (zumbrel::Player_Zumbrel* player = RealPlayer()) player->UpdatePetsCharacteristics();
    needUpdateInventory = false;
}

void PetsInventory::UpdateHeaderInfo() {
    // Leaves before the checks below, so a scene without the page does not log its absent texts as
    // errors.
    if (!hasPage) return;
    foundation::PlayersManager_Zumbrel* roster = foundation::PlayersManager_Zumbrel::instance.Get();
    // The first missing piece is the one reported. The roster is tested first because the next
    // test reads through it.
    const char* missing = !roster                   ? "PlayersManager_Zumbrel.instance is null!"
                          : !roster->realPlayer     ? "PlayersManager_Zumbrel.instance.realPlayer is null!"
                          : !_currentEquipPetsAmount ? "_currentEquipPetsAmount is null!"
                          : !_currentPetsInInventory ? "_currentPetsInInventory is null!"
                                                     : nullptr;
    if (missing) {
        engine::Log::Error(missing, this);
        return;
    }
    const YG::PetsStorage& storage = Storage();
    SetText(_currentEquipPetsAmount, fmt::format("{}/{}", EquippedFollowers(), storage.maxPetsPoints));
    SetText(_currentPetsInInventory, fmt::format("{}/{}", storage.pets.size(), storage.maxInventorySlot));
}

void PetsInventory::IsOpen(bool state) {
    isOpen = state;
    // Catches up on pets added while the page was closed, when _AddPet only raised the flag.
    if (state && needUpdateInventory) UpdateInventory(true);
}

void PetsInventory::DisplayInfo(const YG::PetInSave* record) {
    UpdateHeaderInfo();
    PetPtr pet = record ? PetOf(*record) : nullptr;
    // Null and a pet unknown to the catalogue both lead to the empty panel, with its three buttons
    // hidden.
    if (!pet) {
        SetText(petDisplayInfo.petName, "");
        SetText(petDisplayInfo.petRare, "");
        if (engine::Image* icon = _emptyIcon.Get()) icon->gameObject()->SetActive(true);
        Show(_buttonEquip, false);
        Show(_buttonTakeOff, false);
        Show(_deleteButton, false);
        return;
    }
    // The page's equip, take-off and delete buttons act on this id.
    selectedPet = record->runtimeId;
    if (engine::Image* icon = _emptyIcon.Get()) icon->gameObject()->SetActive(false);
    if (engine::Image* image = petDisplayInfo.petImage.Get()) {
        image->sprite = pet->icon;
        image->color = pet->figure.color;
    }
    SetText(petDisplayInfo.petName, foundation::UTF_Zumbrel::ReadLanguageDirectory(pet->petName));
    if (engine::Text* rare = petDisplayInfo.petRare.Get()) {
        auto name = GetRareName(pet->rare.rareType);
        rare->SetText(name ? foundation::UTF_Zumbrel::ReadLanguageDirectory(*name) : "");
        rare->color = GetRareColor(pet->rare.rareType);
    }
    // A multiplier of 1.5 reads "1.5x", followed by the sprite text.
    SetText(_bounsSpeed, fmt::format("{}x", pet->multiplier) + foundation::text::TextToSprite("\xF0\x9F\x98\x81"));
    Show(_buttonEquip, !record->isEquiped);
    Show(_buttonTakeOff, record->isEquiped);
    Show(_deleteButton, true);
    // Showing a pet closes an open delete page, so a confirmation asked for one pet does not stay
    // up over another.
    Show(_deletePetPage, false);
}

// ---- adding ---------------------------------------------------------------------------------------

bool PetsInventory::_CheckInventoryFull() {
    const YG::PetsStorage& storage = Storage();
    // Compared as signed 64-bit numbers, so a negative limit counts as full instead of wrapping to
    // a huge one. With 20 slots, 19 pets leave room and 20 do not. A full result also shows the
    // player a message, so this is not a silent query.
    if (int64_t(storage.pets.size()) < int64_t(storage.maxInventorySlot)) return false;
    // In the player's own language.
    foundation::Message_Zumbrel::ShowMessage(foundation::text::Pick(kFullNotice, foundation::DeviceTextLanguage()));
    return true;
}

void PetsInventory::_AddPet(const PetPtr& pet) {
    std::vector<YG::PetInSave>* pets = Pets();
    if (!pet || !pets) return;
    if (_CheckInventoryFull()) {
        engine::Log::Info("В инвентаре нету места!", this);
        return;
    }
    YG::PetInSave record;
    record.petId = pet->id;
    record.runtimeId = nextRuntimeId_++;
    // May reallocate the list, after which record pointers obtained earlier are no longer valid.
    pets->push_back(record);
    if (isOpen)
        UpdateInventory(true);
    else
        needUpdateInventory = true;
    foundation::SessionData::Save(true);
}

// ---- buttons --------------------------------------------------------------------------------------

void PetsInventory::EquipFromInventory() {
    zumbrel::Player_Zumbrel* player = RealPlayer();
    YG::PetInSave* record = FindRecord(selectedPet);
    if (!player || !record) return;
    EquipPet(*record, *player, true);
    player->UpdateDisplayAttribute(true);
    // Sorting moves the records, so the record pointer must not be used after this call.
    UpdateInventory(true);
}

void PetsInventory::TakeOffFromInventory() {
    zumbrel::Player_Zumbrel* player = RealPlayer();
    YG::PetInSave* record = FindRecord(selectedPet);
    if (!player || !record) return;
    // Passes no save request because UpdateInventory saves just below, once the list is in its new
    // order.
    TakeOff(*record, *player, false);
    UpdateInventory(true);
}

void PetsInventory::TakeOffAllPetsFromInventory() {
    zumbrel::Player_Zumbrel* player = RealPlayer();
    if (!player) return;
    TakeOffAllPets(*player, false);
    UpdateInventory(true);
}

void PetsInventory::OpenDeletePage(bool open) { Show(_deletePetPage, open); }

void PetsInventory::ConfrimDeletePet() {
    // Deletes whatever is selected at the moment of confirming; DeletePet also closes the page.
    if (zumbrel::Player_Zumbrel* player = RealPlayer()) DeletePet(selectedPet, *player);
}

}  // namespace minigames
