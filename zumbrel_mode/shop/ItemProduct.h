// ItemProduct: one card of the item shop: the item's icon, name, description and price, and a buy
// button that is off once the item is owned (owned: its id is in the saved inventory list).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "zumbrel_mode/items/Item.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace zumbrel {

class ItemProduct final : public engine::Behaviour {
public:
    ItemPtr item;
    engine::Ref<engine::Image> itemIcon;
    engine::Ref<engine::Text> itemName_view;
    engine::Ref<engine::Text> itemDescription_view;
    engine::Ref<engine::Text> itemPrice_view;
    engine::Ref<engine::Button> _button;  // the card's own button, taken when the card is refreshed

    void SetData(ItemPtr offered);
    // Shows the item; an owned item's button goes off (and never on again).
    void UpdateUI();
    // Pays the price and adds the item to the inventory. An owned item is not charged again, and
    // nothing is paid when the scene has no inventory to take it.
    void Buy();

    // The price as the card shows it: "$" and the whole number, whatever the currency.
    static std::string PriceText(int32_t price);
    static bool IsOwned(const std::string& id);
};

}  // namespace zumbrel
