/*
 * Fills one list entry from a pet record and, on a button press, shows that record in the detail
 * panel. The entry keeps just the runtime id and ShowInfo looks the record up again, since sorting
 * the list moves records in memory.
 */
#include "minigames/pets/PetView.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/pets/PetsInventory.h"

namespace minigames {

void PetView::SetData(const YG::PetInSave& record) {
    petInSave = record.runtimeId;
    pet = PetsInventory::GetPetById(record.petId);
    if (!pet) return;
    if (engine::Image* rare = _rareIndicator.Get()) rare->color = PetsInventory::GetRareColor(pet->rare.rareType);
    if (engine::Image* back = _backgroundImage.Get()) back->color = record.isEquiped ? _equipedColor : _takeOffColor;
    if (engine::Image* icon = _petIcon.Get()) {
        icon->sprite = pet->icon;
        icon->color = pet->figure.color;
    }
    if (engine::Text* text = _petMainAttribute.Get()) text->SetText("0");
}

void PetView::ShowInfo() {
    if (PetsInventory* inventory = PetsInventory::instance.Get()) inventory->DisplayInfo(inventory->FindRecord(petInSave));
}

}  // namespace minigames
