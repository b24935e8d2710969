// Slot: one button of the hand-held items' hotbar: the item's icon on a background that tells
// whether it is selected, and the number of the key that selects it. Tapping it toggles the item
// in the player's hand (Inventory::SelectedItem).
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "zumbrel_mode/items/Item.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace zumbrel {

class Slot : public engine::Behaviour {
public:
    int id = 0;    // index of the item in the saved list of owned ids
    ItemPtr item;  // the item shown
    engine::Ref<engine::Image> _slotImage;  // the background
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Text> _inputIndex;  // the key number
    engine::Ref<engine::Button> _button;    // calls Action when tapped
    std::string _slotDefault, _slotSelected;  // background sprites of the two states
    engine::Color _defaultColor{1, 1, 1, 0.55f}, _selectedColor{1, 0.85f, 0.2f, 1};

    // Shows `newItem`, labelled with the key `slotId` + 1.
    void Init(ItemPtr newItem, int slotId);
    // The selected or the default background.
    void SetSelect(bool selected);
    // The tap: toggles this slot's item in the hand.
    void Action();

    bool selected() const noexcept { return selected_; }

    void Awake() override;
    void OnDestroy() override;

private:
    bool selected_ = false;
    engine::EventConnection click_ = 0;
};

}  // namespace zumbrel
