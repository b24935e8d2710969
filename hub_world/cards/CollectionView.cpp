/*
 * Copies one card's values into up to three widgets and keeps no link to the card, so a later
 * change shows only after another UpdateData call.
 */
#include "hub_world/cards/CollectionView.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/texts/UTF.h"
#include "hub_world/cards/Card.h"

namespace hub {

void CollectionView::UpdateData(const Card& card) {
    if (engine::Text* name = cardName.Get()) name->SetText(foundation::UTF::ReadLanguageDirectory(card.cardName));
    // The count may pass the target: 7 owned of 5 reads "7/5".
    if (engine::Text* count = amount.Get())
        count->SetText(std::to_string(card.currentAmount) + "/" + std::to_string(card.maxAmount));
    if (engine::Image* image = icon.Get()) image->sprite = card.icon;
}

}  // namespace hub
