/*
 * Fills a slot with what the caller passes in and keeps just the outfit's id, so a press looks the
 * outfit up again in ClothManager and does nothing if the id is unknown.
 */
#include "hub_character/clothes/ClothView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "hub_character/clothes/ClothManager.h"

namespace hub {

void ClothView::SetData(int id, const std::string& sprite, bool isEquip) {
    clothId = id;
    if (engine::Image* image = icon.Get()) image->sprite = sprite;
    if (engine::GameObject* mark = _isEquipObject.Get()) mark->SetActive(isEquip);
}

void ClothView::Action() {
    ClothManager* clothes = ClothManager::instance.Get();
    if (!clothes) return;
    if (const Cloth* cloth = clothes->Find(clothId)) clothes->SetCloth(*cloth, ClothManager::RealPlayer(), true, false);
}

}  // namespace hub
