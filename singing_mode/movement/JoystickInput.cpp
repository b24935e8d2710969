/*
 * Turns one finger's drag, or the keyboard axes while no finger holds the stick, into a movement
 * vector. OnPointerDown claims a pointer and fixes the centre, OnDrag measures from that centre,
 * and OnPointerUp zeroes the vector and gives control back to the keys.
 */
#include "singing_mode/movement/JoystickInput.h"

#include <glm/geometric.hpp>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace singing {

engine::Vector2 JoystickInput::GetMovementDirection() const {
    if (_isActive) return _inputVector;
    auto* input = world().FindSystem<engine::Input>();
    if (!input) return {0, 0};
    engine::Vector2 keys{input->GetAxis("Horizontal"), input->GetAxis("Vertical")};
    float length = glm::length(keys);
    // Two keys at once give (1, 1), which shrinks to about (0.71, 0.71) so diagonals are no
    // faster; shorter vectors keep their size.
    return length > 1 ? keys / length : keys;
}

void JoystickInput::OnPointerDown(engine::PointerEventData& e) {
    if (_isActive) return;
    pointer_ = e.pointerId;
    ringScreen_ = e.position;
    _inputVector = {0, 0};
    _isActive = true;
    if (engine::RectTransform* ring = _joystickBackground.Get())
        if (engine::RectTransform* parent = ring->parentRect()) {
            engine::Vector2 local;
            if (engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(parent, e.position, nullptr, local))
                ring->SetAnchoredPosition(local);
        }
    PlaceKnob();
}

void JoystickInput::OnDrag(engine::PointerEventData& e) {
    if (!_isActive || e.pointerId != pointer_) return;
    engine::Vector2 offset = e.position - ringScreen_;
    float length = glm::length(offset);
    // With _maxOffset 50, an offset of (120, 160) has length 200 and becomes (30, 40), an input of
    // (0.6, 0.8).
    if (length > _maxOffset && length > 0) offset *= _maxOffset / length;
    _inputVector = _maxOffset > 0 ? offset / _maxOffset : engine::Vector2{0, 0};
    PlaceKnob();
}

void JoystickInput::OnPointerUp(engine::PointerEventData& e) {
    if (e.pointerId != pointer_) return;
    _inputVector = {0, 0};
    _isActive = false;
    PlaceKnob();
}

void JoystickInput::PlaceKnob() {
    if (engine::RectTransform* knob = _joystickHandle.Get()) knob->SetAnchoredPosition(_inputVector * _maxOffset);
}

}  // namespace singing
