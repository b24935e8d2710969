// Inventory: the real player's hand-held items. The owned item ids live in the save record
// (`inventoryData.items`, in order of acquisition; a fresh record owns the bat); the hotbar shows
// one slot per owned id that has a definition, and selecting a slot (a tap, or the keys 1 to 9 of
// the top row or the keypad) puts a copy of the item's template into `Player_Zumbrel::hand`, where
// the item applies its effect. Selecting the same slot again empties the hand. Nothing changes
// while the player carries a creature or lies as a ragdoll, and picking a creature up empties the
// hand (DeselectItem). What the hand holds is not saved.
//
// Ids of the saved list without a definition stay in the record (a later version may know them);
// they get no slot, so key numbers follow the bar while labels follow the saved list.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "zumbrel_mode/items/Item.h"

namespace engine {
class Transform;
}

namespace zumbrel {

class Player_Zumbrel;
class Slot;

class Inventory : public engine::Behaviour {
public:
    static engine::Ref<Inventory> instance;  // the scene's, set when its object is created

    std::vector<ItemPtr> allItems;  // every definition; loaded from `itemsFolder` when first active if empty
    engine::Ref<Slot> selectedSlot;
    std::vector<engine::Ref<Slot>> slots;  // the bar's slots in bar order
    engine::Prefab slotPrefab;             // builds one slot (its root carries a Slot)
    engine::Ref<engine::Transform> _container;  // the hotbar, parent of the slots
    engine::Ref<Player_Zumbrel> _player;        // taken from the object when created

    // Where the definitions are read from (the resource "Items").
    std::filesystem::path itemsFolder;
    // Gives each loaded definition its hand template (the scene's models); unset: no templates.
    std::function<engine::Prefab(const Item&)> templateFor;

    // Adds an owned item: saves the record and rebuilds the bar; an id owned already is logged and
    // changes nothing.
    void AddItem(const std::string& id);
    // The selection toggle of a slot's tap; `item` is not used.
    void SelectedItem(const ItemPtr& item, Slot* slot);
    // Selects nothing and empties the hand.
    void DeselectItem();
    // The definition of `id` (exact comparison), or none.
    ItemPtr FindItemById(std::string_view id) const;

    // The bar built anew from the saved list; the hand keeps what it holds, no slot shows selected.
    void CreateSlots();
    void UpdateSelectedSlotVisuals();
    // The keys 1 to 9 (top row or keypad) select the slot at that bar position.
    void UpdateSlotSelection();
    void EquipItem();
    void PlayCarryAnimation(bool state);

    // The copy in the hand, or none.
    engine::GameObject* HeldItem() const;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool loaded_ = false;
};

}  // namespace zumbrel
