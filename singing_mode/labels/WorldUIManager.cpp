/*
 * Pairs registered world objects with their labels and brings the pairs up to date each frame.
 * Objects register in Start and leave in OnDestroy; LateUpdate builds a missing label, fills it
 * once through Initialize, then only moves and turns it. Wherever a label is destroyed, its entry
 * is cleared or erased as well.
 */
#include "singing_mode/labels/WorldUIManager.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/TextMesh3D.h"
#include "singing_mode/items/ItemContracts.h"

namespace singing {

engine::Vector3 WorldObjectUI::GetUIPosition() const { return transform()->GetPosition() + uiOffset; }

void WorldObjectUI::Start() {
    if (WorldUIManager* manager = WorldUIManager::Instance.Get()) manager->RegisterObject(this);
}

void WorldObjectUI::OnDestroy() {
    if (WorldUIManager* manager = WorldUIManager::Instance.Get()) manager->UnregisterObject(this);
}

void UIDisplayController::Initialize(WorldObjectUI& obj) {
    linkedObject = &obj;
    buyable = obj.gameObject()->GetComponent<IBuyable>();
    progressable = obj.gameObject()->GetComponent<IProgressable>();
    if (engine::TextMesh3D* text = textField.Get()) text->SetText(obj.displayText);
    // Worked out once, so later progress does not move it: 3 of 4 gives 0.75. A maximum of 0 skips
    // the division.
    if (progressable && progressable->MaxProgress() != 0) progress = progressable->Progress() / progressable->MaxProgress();
}

void UIDisplayController::OnBuyClick() {
    if (!buyable || !buyable->CanBuy()) return;
    if (WorldUIManager* manager = WorldUIManager::Instance.Get()) manager->DropLabel(this);
    world().Destroy(gameObject());
}

void WorldUIManager::RegisterObject(WorldObjectUI* obj) {
    if (!obj) return;
    for (const Entry& e : allObjects_)
        if (e.object.Get() == obj) return;
    allObjects_.push_back({obj, nullptr});
}

void WorldUIManager::UnregisterObject(WorldObjectUI* obj) {
    for (Entry& e : allObjects_)
        if (e.object.Get() == obj)
            if (UIDisplayController* label = e.label.Get()) world().Destroy(label->gameObject());
    // Also sweeps out entries whose object is already gone.
    std::erase_if(allObjects_, [&](const Entry& e) { return e.object.Get() == obj || !e.object; });
}

UIDisplayController* WorldUIManager::LabelOf(const WorldObjectUI* obj) const {
    for (const Entry& e : allObjects_)
        if (e.object.Get() == obj) return e.label.Get();
    return nullptr;
}

void WorldUIManager::DropLabel(UIDisplayController* label) {
    for (Entry& e : allObjects_)
        if (e.label.Get() == label) e.label.Reset();
}

// Without a player only always-visible objects show. The distance is measured to the object, not
// its label, and the limit itself counts as near.
bool WorldUIManager::ShouldShow(const WorldObjectUI& obj) const {
    if (obj.alwaysVisible) return true;
    engine::Transform* p = player.Get();
    return p && glm::distance(obj.transform()->GetPosition(), p->GetPosition()) <= checkDistance;
}

void WorldUIManager::LateUpdate() {
    engine::Transform* p = player.Get();
    engine::Transform* parent = worldCanvas.Get() ? worldCanvas.Get() : transform();
    for (Entry& e : allObjects_) {
        WorldObjectUI* obj = e.object.Get();
        if (!obj) continue;
        UIDisplayController* label = e.label.Get();
        if (!ShouldShow(*obj)) {
            if (label) world().Destroy(label->gameObject());
            e.label.Reset();
            continue;
        }
        if (!label) {
            // Buy wins over progress, and information is the last resort. A flag counts only if
            // the object has the matching interface and the template is set.
            const Template* chosen = &infoDisplayPrefab;
            if (obj->showBuy && obj->gameObject()->GetComponent<IBuyable>() && buyDisplayPrefab)
                chosen = &buyDisplayPrefab;
            else if (obj->showProgress && obj->gameObject()->GetComponent<IProgressable>() && progressDisplayPrefab)
                chosen = &progressDisplayPrefab;
            label = *chosen ? (*chosen)(world(), parent) : nullptr;
            // With no label made, the entry stays empty and the next frame tries again.
            if (!label) continue;
            e.label = label;
            label->Initialize(*obj);
        }
        label->transform()->SetPosition(obj->GetUIPosition());
        if (p) {
            label->transform()->LookAt(p->GetPosition());
            // LookAt aims the label's forward axis at the player; the half turn then shows him its
            // other side.
            label->transform()->Rotate({0, 180, 0});
        }
    }
    // Dead entries are erased after the loop, since erasing inside it would invalidate its
    // iteration.
    std::erase_if(allObjects_, [](const Entry& e) { return !e.object; });
}

}  // namespace singing
