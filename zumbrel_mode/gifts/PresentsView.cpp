/*
 * Fills a gift card with its creature's picture and rarity, and holds back the advertisement
 * request while the card is locked or the base is full.
 */
#include "zumbrel_mode/gifts/PresentsView.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "zumbrel_mode/base/Base_Zumbrel.h"
#include "zumbrel_mode/creatures/ZumbrelManager.h"
#include "zumbrel_mode/stands/BuyZumbrel.h"

namespace zumbrel {

void PresentsView::Start() {
    PresentView::Start();
    if (!zumbrel) return;
    if (engine::Image* icon = _icon.Get()) icon->sprite = zumbrel->icon;
    if (engine::Text* rare = _rare.Get()) {
        rare->SetText(ZumbrelManager::GetRareName(zumbrel->rare));
        rare->color = ZumbrelManager::GetRareColor(zumbrel->rare);
    }
}

void PresentsView::Action() {
    if (!isUnlock) return;
    Base_Zumbrel* base = BuyZumbrel::RealPlayerBase();
    // Checked before the advertisement, so the player does not watch one for a creature that has
    // no place.
    if (!base || !base->GetFreeZumbrelPoint()) return;
    PresentView::Action();
}

}  // namespace zumbrel
