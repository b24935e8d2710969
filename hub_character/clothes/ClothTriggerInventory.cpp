/*
 * Opens the wardrobe while the real player is inside the trigger and hides `_body` for that time;
 * leaving undoes both.
 */
#include "hub_character/clothes/ClothTriggerInventory.h"

#include "engine/core/GameObject.h"
#include "foundation/pickups/HideTrigger.h"
#include "hub_character/clothes/ClothManager.h"

namespace hub {

void ClothTriggerInventory::OnTriggerEnter(engine::Collider& other) {
    if (!foundation::HideTrigger::IsRealPlayer(other)) return;
    if (engine::GameObject* body = _body.Get()) body->SetActive(false);
    if (ClothManager* clothes = ClothManager::instance.Get()) {
        // Rebuilds the slots before the page opens, so it shows what is owned and worn at this
        // moment.
        clothes->UpdateClothView();
        clothes->OpenClothInventory(true);
    }
}

void ClothTriggerInventory::OnTriggerExit(engine::Collider& other) {
    if (!foundation::HideTrigger::IsRealPlayer(other)) return;
    if (engine::GameObject* body = _body.Get()) body->SetActive(true);
    if (ClothManager* clothes = ClothManager::instance.Get()) clothes->OpenClothInventory(false);
}

}  // namespace hub
