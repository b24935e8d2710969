// Button: calls onClick when the player taps it (press and release on it), when the confirm key
// is pressed while it is selected, or when code or a keyboard shortcut calls Press().
#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    UiEvent<> onClick;

    // Clicks the button as a tap would; false (and no call) when it is inactive or not
    // interactable.
    bool Press();

    void OnPointerClick(PointerEventData& e) override;
    void OnSubmit(PointerEventData& e) override;
};

}  // namespace engine
