/*
 * Fills a shop card from its item and sells that item. SetData stores the item and UpdateUI copies
 * it into whichever views are set; Buy settles the reasons to refuse before it takes the price,
 * then adds the item and refreshes the card. Ownership is looked up in the saved inventory list
 * each time, so a card keeps no flag of its own for it.
 */
#include "zumbrel_mode/shop/ItemProduct.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/save/YG2.h"
#include "foundation/texts/UTF_Zumbrel.h"
#include "zumbrel_mode/items/Inventory.h"
#include "zumbrel_mode/kit/ValueSystem_Zumbrel.h"

namespace zumbrel {

std::string ItemProduct::PriceText(int32_t price) { return fmt::format("${}", price); }

bool ItemProduct::IsOwned(const std::string& id) {
    const std::vector<std::string>& owned = YG::YG2::saves.playerData.inventoryData.items;
    return std::find(owned.begin(), owned.end(), id) != owned.end();
}

void ItemProduct::SetData(ItemPtr offered) {
    item = std::move(offered);
    UpdateUI();
}

void ItemProduct::UpdateUI() {
    _button = gameObject()->GetComponentInChildren<engine::Button>();
    // A card without an item keeps what its views showed before, though its button has been looked
    // up.
    if (!item) return;
    if (engine::Image* icon = itemIcon.Get()) {
        icon->sprite = item->icon;
        icon->color = item->color;
    }
    if (engine::Text* t = itemName_view.Get()) t->SetText(foundation::UTF_Zumbrel::ReadLanguageDirectory(item->itemName));
    if (engine::Text* t = itemDescription_view.Get())
        t->SetText(foundation::UTF_Zumbrel::ReadLanguageDirectory(item->itemDescription));
    if (engine::Text* t = itemPrice_view.Get()) t->SetText(PriceText(item->price));
    if (IsOwned(item->id))
        if (engine::Button* b = _button.Get()) b->interactable = false;
}

void ItemProduct::Buy() {
    if (!item) return;
    // Owned already (a rebirth may have given it while the shop was open): the price would buy nothing.
    if (IsOwned(item->id)) {
        engine::Log::Info(fmt::format("[Shop] \"{}\" is owned already; nothing is charged", item->id), this);
        UpdateUI();
        return;
    }
    Inventory* inventory = Inventory::instance.Get();
    if (!inventory) {
        engine::Log::Error(fmt::format("[Shop] The scene has no inventory; \"{}\" is not sold", item->id), this);
        return;
    }
    // The payment comes last of the checks, since nothing after it gives the price back; false
    // means it was not paid and the card stays as it was.
    if (!foundation::ValueSystem_Zumbrel::SubstractionBalance(item->price, item->valueType)) return;
    inventory->AddItem(item->id);
    UpdateUI();
}

}  // namespace zumbrel
