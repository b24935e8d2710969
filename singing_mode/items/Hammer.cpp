/*
 * Puts the item in the bar once, then ties its trigger volume to its own active state; the
 * switch-off at the end of Start raises HammerDeactivate as well.
 */
#include "singing_mode/items/Hammer.h"

#include "engine/core/GameObject.h"
#include "singing_mode/inventory/InventorySystem.h"

namespace singing {

void Hammer::Start() {
    if (inBar_) return;
    inBar_ = true;
    if (InventorySystem* bar = InventorySystem::Instance.Get()) bar->AddItem(this, 1, true);
    gameObject()->SetActive(false);
}

void Hammer::OnEnable() {
    if (engine::GameObject* volume = _triggerObj.Get()) volume->SetActive(true);
}

void Hammer::OnDisable() {
    if (engine::GameObject* volume = _triggerObj.Get()) volume->SetActive(false);
    HammerDeactivate.Invoke();
}

}  // namespace singing
