/*
 * Fills one row of the shop's list from a wing and passes its click on to the shop, which holds
 * the selection. Initialize has to run first, since it stores the wing and the shop that
 * SelectWing uses.
 */
#include "minigames/drevik/WingItemUI.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/texts/UTF_Zumbrel.h"
#include "minigames/drevik/WingsShop.h"

namespace minigames {

void WingItemUI::Initialize(const WingPtr& entry, WingsShop* owner) {
    wing = entry;
    shop = owner;
    if (!wing) return;
    if (engine::Image* icon = iconImage.Get()) icon->sprite = wing->icon;
    if (engine::Text* name = nameText.Get()) name->SetText(foundation::UTF_Zumbrel::ReadLanguageDirectory(wing->wingName));
    if (engine::Text* price = priceText.Get()) price->SetText(std::to_string(wing->price));
    engine::Ref<WingItemUI> self = this;
    if (engine::Button* button = selectButton.Get()) {
        // Old listeners go first, so filling the same row again does not make one click select
        // several times.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([self] {
            // The listener reads the row's current wing at the click, not the one known when it
            // was added.
            if (WingItemUI* item = self.Get()) item->SelectWing();
        });
    }
}

void WingItemUI::SelectWing() {
    if (WingsShop* owner = shop.Get()) owner->SelectWing(wing);
}

}  // namespace minigames
