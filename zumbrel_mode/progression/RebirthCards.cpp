/*
 * Fills the rebirth panel's cards from the data handed to them. Each card tolerates missing text
 * or image references, and the creature and item cards keep what they were given, so Check can
 * later refresh a creature card from its own pointer.
 */
#include "zumbrel_mode/progression/RebirthCards.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/texts/UTF_Zumbrel.h"

namespace zumbrel {

void RequirementView::SetData(ZumbrelPtr required, bool isUnlock) {
    zumbrel = std::move(required);
    // The return matters: Destroy does not leave the function, and the lines below read through
    // the pointer.
    if (!zumbrel) {
        world().Destroy(gameObject());
        return;
    }
    if (engine::Text* name = _zumbrelName.Get()) name->SetText(zumbrel->zumbrelName);
    if (engine::Image* icon = _zumbrelIcon.Get()) {
        // Without an icon of its own the creature keeps the card's present picture; the colour is
        // still set.
        if (!zumbrel->icon.empty()) icon->sprite = zumbrel->icon;
        icon->color = isUnlock ? engine::Color::White() : engine::Color::Black();
    }
}

void UnlockItemView::SetData(ItemPtr given) {
    item = std::move(given);
    if (!item) {
        world().Destroy(gameObject());
        return;
    }
    if (engine::Text* name = _itemName.Get()) name->SetText(foundation::UTF_Zumbrel::ReadLanguageDirectory(item->itemName));
    if (engine::Image* image = _itemIcon.Get()) {
        if (!item->icon.empty()) image->sprite = item->icon;
        image->color = item->color;
    }
}

void OtherView::SetData(int32_t amount) {
    engine::Text* text = amountView.Get();
    if (!text) return;
    if (thisMoney) {
        text->SetText("$" + foundation::UTF_Zumbrel::AbbreviateNumber(amount));
        return;
    }
    // With no text manager or an empty unit only the number is shown: 30 gives "+30", without a
    // trailing space.
    const foundation::UTF_Zumbrel* texts = foundation::UTF_Zumbrel::manager.Get();
    std::string unit = texts ? foundation::UTF_Zumbrel::ReadLanguageDirectory(texts->incomePrefix) : "";
    text->SetText("+" + std::to_string(amount) + (unit.empty() ? "" : " " + unit));
}

}  // namespace zumbrel
