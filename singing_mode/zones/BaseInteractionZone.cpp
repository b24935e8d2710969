/*
 * Trigger events light or darken a zone, and the static currentActiveZone makes the zones compete
 * for the single lit place. Lighting shows the display, listens to its button and to the held
 * hammer, and tints the renderers; DeactivateZone undoes all of it. Start must have collected the
 * renderers and their colours before a tint can be applied and taken back.
 */
#include "singing_mode/zones/BaseInteractionZone.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "singing_mode/displays/BuyDisplay.h"
#include "singing_mode/inventory/InventorySystem.h"
#include "singing_mode/items/Hammer.h"
#include "singing_mode/kit/RendererColor.h"

namespace singing {

void BaseInteractionZone::HandleTriggerEnter(engine::Collider& other) { ActivateZone(*other.transform()); }
// Stay repeats the attempt, so a zone can take over as the player moves, or light up once an item
// is in hand, without a new enter event.
void BaseInteractionZone::HandleTriggerStay(engine::Collider& other) { ActivateZone(*other.transform()); }
void BaseInteractionZone::HandleTriggerExit(engine::Collider&) { DeactivateZone(); }

void BaseInteractionZone::ActivateZone(engine::Transform& player) {
    InventorySystem* bar = InventorySystem::Instance.Get();
    // Leaving when already active also keeps repeated stay events from adding a second button
    // listener.
    if (!bar || !bar->itemInHand() || isActive) return;
    // Equal distances keep the lit zone, so two zones at 2.0 don't swap back and forth; 1.5
    // against 2.0 takes over. The old zone must go dark before this one shows its display: the two
    // may share it, and the later hide would switch the new button off.
    if (BaseInteractionZone* lit = currentActiveZone.Get(); lit && lit != this) {
        if (!IsCloserToPlayerThan(player, lit)) return;
        lit->DeactivateZone();
    }
    currentActiveZone = this;
    if (BuyDisplay* display = _display.Get()) {
        display->SetActive(true);
        if (engine::Button* button = display->GetButton())
            buttonConnection_ = button->onClick.AddListener([this] { OnActionButtonClick(); });
    }
    SetZoneColor({1, 0, 0, 0.75f});
    isActive = true;
    if (!currentHammer)
        if (auto* hammer = dynamic_cast<Hammer*>(bar->itemInHand())) {
            currentHammer = hammer;
            hammerConnection_ = hammer->HammerDeactivate.Subscribe([this] { DeactivateZone(); });
        }
}

void BaseInteractionZone::DeactivateZone() {
    // A dark zone must stop here: its display may be shared, and going on would hide the button of
    // the zone that is lit.
    if (!isActive) return;
    if (BuyDisplay* display = _display.Get()) {
        display->SetActive(false);
        if (engine::Button* button = display->GetButton(); button && buttonConnection_)
            button->onClick.RemoveListener(buttonConnection_);
    }
    buttonConnection_ = 0;
    ResetZoneColor();
    UnsubscribeHammer();
    isActive = false;
    if (currentActiveZone.Get() == this) currentActiveZone.Reset();
}

void BaseInteractionZone::UnsubscribeHammer() {
    if (Hammer* hammer = currentHammer.Get(); hammer && hammerConnection_) hammer->HammerDeactivate.Unsubscribe(hammerConnection_);
    hammerConnection_ = 0;
    currentHammer.Reset();
}

bool BaseInteractionZone::IsCloserToPlayerThan(const engine::Transform& target, const BaseInteractionZone* other) const {
    // A zone being destroyed counts as gone, so it can't hold the lit place against a live one.
    if (!other || other->gameObject()->isDestroying()) return true;
    float mine = glm::distance(target.GetPosition(), transform()->GetPosition());
    float theirs = glm::distance(target.GetPosition(), other->transform()->GetPosition());
    return mine < theirs;
}

void BaseInteractionZone::SetZoneColor(const engine::Color& color) {
    for (auto& r : zoneRenderers)
        if (engine::Renderer* renderer = r.Get()) SetRendererColor(*renderer, color);
}

void BaseInteractionZone::ResetZoneColor() {
    // Both lists are matched by index, and the shorter one sets the limit.
    for (size_t i = 0; i < zoneRenderers.size() && i < OriginalColors.size(); ++i)
        if (engine::Renderer* renderer = zoneRenderers[i].Get()) SetRendererColor(*renderer, OriginalColors[i]);
}

void BaseInteractionZone::RestoreOriginalColors(const std::vector<engine::Color>& colors) {
    // Only entries already stored are replaced, so call this after InitializeRenderers, which
    // clears the list and reads the colours again.
    for (size_t i = 0; i < OriginalColors.size() && i < colors.size(); ++i) OriginalColors[i] = colors[i];
}

void BaseInteractionZone::InitializeDisplay() {
    BuyDisplay* display = _display.Get();
    if (!display) {
        engine::Log::Warning("BuyDisplay is not assigned in " + gameObject()->name, this);
        return;
    }
    // The pick-up zones share one button: a creature appearing leaves another zone's lit button be.
    if (BaseInteractionZone* lit = currentActiveZone.Get(); lit && lit != this && lit->_display.Get() == display) return;
    display->Initialize(nullptr, _displayOffset);
    display->SetActive(false);
}

// The current colours become the ones to return to, so this has to run while the zone is dark;
// otherwise the red tint would be remembered.
void BaseInteractionZone::InitializeRenderers() {
    zoneRenderers.clear();
    OriginalColors.clear();
    for (auto* r : gameObject()->GetComponentsInChildren<engine::Renderer>(false)) {
        zoneRenderers.emplace_back(r);
        OriginalColors.push_back(GetRendererColor(*r));
    }
    if (zoneRenderers.empty()) engine::Log::Warning("No renderers found in " + gameObject()->name, this);
}

void BaseInteractionZone::Start() {
    // Until this is set OnEnable leaves the display alone, since a subclass such as UIEquipZone
    // assigns it only in its own Start.
    started_ = true;
    InitializeDisplay();
    InitializeRenderers();
}

void BaseInteractionZone::OnEnable() {
    // The display is set up at the start; later activations set it up again.
    if (started_) InitializeDisplay();
}

void BaseInteractionZone::OnDisable() {
    // DeactivateZone returns early on a dark zone, so the hammer is released separately first.
    UnsubscribeHammer();
    DeactivateZone();
}

void BaseInteractionZone::OnDestroy() {
    UnsubscribeHammer();
    DeactivateZone();
    if (currentActiveZone.Get() == this) currentActiveZone.Reset();
}

}  // namespace singing
