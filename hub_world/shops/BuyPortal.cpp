/*
 * Sells a portal once and hands the player over to its door. The saved flag behind Bought() drives
 * the price label, the door's isOpen and whether a prompt appears.
 */
#include "hub_world/shops/BuyPortal.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "foundation/save/YG2.h"
#include "foundation/texts/TextUtility.h"
#include "foundation/wallets/ValueSystem.h"
#include "hub_world/shops/TeleportInteraction.h"

namespace hub {

// Returns a reference into the save data, so assigning through Bought() changes the record itself.
bool& BuyPortal_HideAndSeek::Bought() const { return YG::YG2::saves.portals.hideAndSeek_buy; }
bool& BuyPortal_Killer::Bought() const { return YG::YG2::saves.portals.killer_buy; }

void BuyPortal::UpdateData() {
    const bool bought = Bought();
    if (engine::Text* text = priceView.Get()) {
        text->SetText(std::to_string(price) + foundation::text::TextToSprite("\U0001F602"));
        text->gameObject()->SetActive(!bought);
    }
    if (TeleportInteraction* door = _teleportToScene.Get()) door->isOpen = bought;
}

void BuyPortal::ShowInteraction(engine::Collider& other) {
    engine::Log::Info("Открываем интерактив с покупкой портала", this);
    if (!Bought()) Interaction::ShowInteraction(other);
}

void BuyPortal::Action() {
    Interaction::Action();
    if (Bought()) return;  // never sold twice
    if (!foundation::ValueSystem::SubstractionBalance(price, foundation::ValueType::Diamond)) return;
    // The flag is set only after the payment succeeds, and before UpdateData, which reads it to
    // open the door; the door's prompt is asked for last, once isOpen is true.
    Bought() = true;
    YG::YG2::SaveProgress();
    HideInteraction();
    StopCheck();
    UpdateData();
    if (TeleportInteraction* door = _teleportToScene.Get()) door->ShowInteractionForward();
}

}  // namespace hub
