/*
 * Shows one owned item as a hotbar button and passes its taps to the inventory. Init fills in the
 * item and label, and SetSelect only draws the state: the selection itself belongs to Inventory,
 * which calls back after each change.
 */
#include "zumbrel_mode/items/Slot.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "zumbrel_mode/items/Inventory.h"

namespace zumbrel {

void Slot::Awake() {
    if (engine::Button* button = _button.Get()) {
        // The listener holds a Ref, not a bare `this`, so a click arriving after the slot is gone
        // finds nothing and is ignored.
        engine::Ref<Slot> self = this;
        click_ = button->onClick.AddListener([self] {
            if (Slot* slot = self.Get()) slot->Action();
        });
    }
}

void Slot::OnDestroy() {
    if (engine::Button* button = _button.Get(); button && click_) button->onClick.RemoveListener(click_);
}

void Slot::Init(ItemPtr newItem, int slotId) {
    item = std::move(newItem);
    id = slotId;
    if (engine::Image* icon = _icon.Get(); icon && item) {
        icon->sprite = item->icon;
        icon->color = item->color;
    }
    // Ids count from 0 and keys from 1, so id 0 is labelled "1".
    if (engine::Text* label = _inputIndex.Get()) label->SetText(std::to_string(slotId + 1));
}

void Slot::SetSelect(bool selected) {
    selected_ = selected;
    if (engine::Image* background = _slotImage.Get()) {
        background->sprite = selected ? _slotSelected : _slotDefault;
        background->color = selected ? _selectedColor : _defaultColor;
    }
}

void Slot::Action() {
    if (Inventory* inventory = Inventory::instance.Get()) inventory->SelectedItem(item, this);
}

}  // namespace zumbrel
