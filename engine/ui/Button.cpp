/*
 * Routes left clicks and submits through Press, so both meet the same active and interactable
 * checks before onClick fires.
 */
#include "engine/ui/Button.h"

namespace engine {

bool Button::Press() {
    if (!IsActive() || !IsInteractable()) return false;
    onClick.Invoke();
    return true;
}

void Button::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerButton::Left) return;
    Press();
}

void Button::OnSubmit(PointerEventData&) { Press(); }

}  // namespace engine
