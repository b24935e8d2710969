/*
 * Turns pointer and selection events into three flags and derives one visual state and its tint
 * from them on request. Nothing caches the state, so a change of `interactable` or of a canvas
 * group shows at the next query.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiSystem.h"

namespace engine {

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::AllowsInteraction(gameObject()); }

bool Selectable::MayPress(const PointerEventData& e) const {
    return IsActive() && IsInteractable() && e.button == PointerButton::Left;
}

// The order of the tests is the priority. A press also selects the widget, so it reads Pressed
// while held and Selected after release, even with the pointer still over it.
Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown_) return SelectionState::Pressed;
    if (hasSelection_) return SelectionState::Selected;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

Color Selectable::TintColor() const {
    if (transition == Transition::None) return Color::White();
    Color c;
    switch (currentSelectionState()) {
        case SelectionState::Normal: c = colors.normalColor; break;
        case SelectionState::Highlighted: c = colors.highlightedColor; break;
        case SelectionState::Pressed: c = colors.pressedColor; break;
        case SelectionState::Selected: c = colors.selectedColor; break;
        case SelectionState::Disabled: c = colors.disabledColor; break;
    }
    float m = colors.colorMultiplier;
    // The multiplier scales alpha too, without clamping: the default disabled alpha of 0.5 becomes
    // 1 with a multiplier of 2.
    return {c.r * m, c.g * m, c.b * m, c.a * m};
}

void Selectable::OnPointerDown(PointerEventData& e) {
    if (!MayPress(e)) return;
    ui().SetSelectedGameObject(gameObject());
    pointerDown_ = true;
}

void Selectable::OnPointerUp(PointerEventData& e) {
    // Does not ask MayPress, so a widget disabled during a press still gets released.
    if (e.button == PointerButton::Left) pointerDown_ = false;
}

void Selectable::OnPointerEnter(PointerEventData&) { pointerInside_ = true; }
void Selectable::OnPointerExit(PointerEventData&) { pointerInside_ = false; }
void Selectable::OnSelect(PointerEventData&) { hasSelection_ = true; }
void Selectable::OnDeselect(PointerEventData&) { hasSelection_ = false; }

void Selectable::OnDisable() {
    pointerInside_ = pointerDown_ = false;
    // Clears the shared selection only while it still points here, so another widget's selection
    // survives.
    if (hasSelection_ && ui().currentSelectedGameObject() == gameObject()) ui().SetSelectedGameObject(nullptr);
    hasSelection_ = false;
}

}  // namespace engine
