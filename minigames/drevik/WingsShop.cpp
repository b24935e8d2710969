/*
 * Runs the wing shop page: a sorted list of rows, one selected wing and a button that buys or
 * equips it. Awake sorts the wings before Start builds the rows, and a row's click comes back
 * through SelectWing. UpdateUI then redraws the details and rewires the button from the save's
 * list of bought wings. Buying pays through the wallet, records the id and redraws, while wearing
 * is left to PlayerWings.
 */
#include "minigames/drevik/WingsShop.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/save/YG2.h"
#include "foundation/texts/TextUtility.h"
#include "foundation/texts/UTF_Zumbrel.h"
#include "minigames/drevik/PlayerWings.h"
#include "minigames/drevik/ValueSystem_Drevik.h"
#include "minigames/drevik/WingItemUI.h"

namespace minigames {

void WingsShop::Awake() {
    // Sorting works on a copy, because allWings must keep its order for the first selection. The
    // comparison reads both prices, so the list must hold no null entries.
    sortedWings = allWings;
    std::stable_sort(sortedWings.begin(), sortedWings.end(),
                     [](const WingPtr& a, const WingPtr& b) { return a->price < b->price; });
}

void WingsShop::InitializeShop() {
    if (engine::Transform* content = shopContent.Get()) {
        // Rows from an earlier call, or ones placed in the scene, are cleared so that the list
        // does not show them beside the new ones.
        for (engine::Transform* child : content->children()) world().Destroy(child->gameObject());
        if (wingItemPrefab)
            for (const WingPtr& wing : sortedWings)
                if (engine::GameObject* entry = world().Instantiate(wingItemPrefab, content))
                    if (WingItemUI* item = entry->GetComponent<WingItemUI>()) item->Initialize(wing, this);
    }
    // An empty list leaves the shop without a selection.
    SelectWing(allWings.empty() ? nullptr : allWings.front());
    // A saved id that is not in allWings gives a null wing, and EquipWing receives that null too.
    // Without PlayerWings in the world the step is skipped.
    if (PlayerWings* wings = world().FindObjectOfType<PlayerWings>())
        wings->EquipWing(FindWingById(YG::YG2::saves.playerData.currentWing));
}

void WingsShop::SelectWing(const WingPtr& wing) {
    selectedWing = wing;
    UpdateUI();
}

// A linear search in the given order; the returned pointer shares ownership with the list.
WingPtr WingsShop::FindWingById(std::string_view id) const {
    for (const WingPtr& wing : allWings)
        if (wing->id == id) {
            engine::Log::Info("Крылья найдены", this);
            return wing;
        }
    engine::Log::Info("Не найдено таких крыльев", this);
    return nullptr;
}

void WingsShop::UpdateUI() {
    // Without a selection the detail area and its button stay as they were; nothing is cleared.
    if (!selectedWing) return;
    if (engine::Text* name = nameText.Get())
        name->SetText(foundation::UTF_Zumbrel::ReadLanguageDirectory(selectedWing->wingName));
    if (engine::Image* icon = iconImage.Get()) icon->sprite = selectedWing->icon;
    // Ownership is looked up in the save on each redraw, so a fresh purchase shows as soon as
    // UpdateUI runs again.
    const auto& owned = YG::YG2::saves.playerData.purchasedWings;
    bool bought = std::find(owned.begin(), owned.end(), selectedWing->id) != owned.end();
    if (engine::Text* label = actionLabel.Get())
        label->SetText(bought ? foundation::UTF_Zumbrel::ReadLanguageDirectory(_equipText)
                              : foundation::text::TextToSprite("\xF0\x9F\x98\x81") +
                                    foundation::UTF_Zumbrel::AbbreviateNumber(selectedWing->price));
    if (engine::Button* button = actionButton.Get()) {
        // UpdateUI runs on every selection and after a purchase. Without this the listeners would
        // pile up, and one click could both buy and equip.
        button->onClick.RemoveAllListeners();
        engine::Ref<WingsShop> self = this;
        if (bought)
            button->onClick.AddListener([self] {
                if (WingsShop* shop = self.Get()) shop->EquipWing();
            });
        else
            button->onClick.AddListener([self] {
                if (WingsShop* shop = self.Get()) shop->TryBuyWing();
            });
    }
}

void WingsShop::TryBuyWing() {
    if (!selectedWing) return;
    // The check and the payment are one call. The wing is recorded only after it returns true, so
    // a refused payment never adds a wing.
    if (!ValueSystem_Drevik::SubstractionBalance(selectedWing->price, foundation::ValueType::Coin)) {
        engine::Log::Info("Недостаточно денег!", this);
        return;
    }
    // A second save in the same frame as the payment's: the save path writes it once the spacing
    // allows, and at once on pause, quit or a scene change.
    YG::YG2::saves.playerData.purchasedWings.push_back(selectedWing->id);
    YG::YG2::SaveProgress();
    // The redraw finds the new id among the bought wings, so the label and the button change from
    // buying to equipping.
    UpdateUI();
}

// Ownership is not checked here; UpdateUI connects this method to the button only for a bought
// wing.
void WingsShop::EquipWing() {
    if (!selectedWing) return;
    engine::Log::Info(fmt::format("Надели крылья: {0}", selectedWing->wingName.en), this);
    if (PlayerWings* wings = world().FindObjectOfType<PlayerWings>()) wings->EquipWing(selectedWing);
}

}  // namespace minigames
