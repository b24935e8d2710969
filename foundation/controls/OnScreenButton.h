// OnScreenButton: an on-screen button that holds one of the input's virtual buttons ("Jump",
// "Run", "Use", "Attack") while a finger or the mouse presses it. Game code reads the virtual
// button, so the on-screen button and the key that stands for it on a keyboard are one input.
#pragma once

#include <string>

#include "engine/input/InputId.h"
#include "engine/ui/Selectable.h"

namespace foundation {

class OnScreenButton : public engine::Selectable {
public:
    // The virtual button held while pressed.
    std::string buttonName;

    bool held() const noexcept { return held_; }

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    // A button hidden while held lets its virtual button go.
    void OnDisable() override;

private:
    void Release();

    engine::ButtonId button_;
    bool held_ = false;
};

}  // namespace foundation
