/*
 * Draws one sticker entry and handles its press, spraying at once when owned and paying first
 * otherwise.
 */
#include "hub_world/stickers/StickerView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/save/YG2.h"
#include "foundation/texts/UTF.h"
#include "foundation/wallets/ValueSystem.h"
#include "hub_world/stickers/StickerManager.h"

namespace hub {

void StickerView::SetData(const Sticker& s, bool bought) {
    sticker = s;
    isBuy = bought || s.IsFree();
    if (engine::Image* image = icon.Get()) image->sprite = s.stickerImg;
    if (engine::Text* text = price.Get()) {
        // Only coin and diamond prices are written here; an owned entry's label is just hidden.
        if (!isBuy && (s.valueType == foundation::ValueType::Diamond || s.valueType == foundation::ValueType::Coin))
            text->SetText(std::to_string(s.price) +
                          foundation::text::TextToSprite(s.valueType == foundation::ValueType::Diamond ? "\U0001F602" : "\U0001F601"));
        text->gameObject()->SetActive(!isBuy);
    }
}

void StickerView::Action() {
    if (isBuy) {
        StickerManager::SetSticker(sticker);
        return;
    }
    // A failed payment ends here, with nothing recorded or sprayed.
    if (!foundation::ValueSystem::SubstractionBalance(sticker.price, sticker.valueType)) return;
    // Recorded before the spray, so the save made by the spot includes the purchase, and
    // Initialization then sees the sticker as bought.
    YG::YG2::saves.playerData.buyStickers.push_back(sticker.id);
    Sticker bought = sticker;  // the list is rebuilt below, this entry with it
    StickerManager::SetSticker(bought);
    if (StickerManager* manager = StickerManager::instance.Get()) manager->Initialization();
}

}  // namespace hub
