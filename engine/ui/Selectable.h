// Selectable: the base of widgets the player works (buttons, sliders, toggles, dropdowns, input
// fields). It tracks hover, press and selection, answers whether it takes input (its own
// `interactable` and every canvas group above it), and gives the tint the desktop lays over its
// target graphic for the current state.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {

class Graphic;

struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1.0f;
    float fadeDurationSeconds = 0.1f;
};

class Selectable : public UiBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };
    enum class Transition { None, ColorTint };

    bool interactable = true;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    Ref<Graphic> targetGraphic;

    // Own flag and every enabled canvas group above.
    bool IsInteractable() const;
    SelectionState currentSelectionState() const;
    // The colour laid over the target graphic for the current state (white with no transition).
    Color TintColor() const;
    bool isPointerInside() const noexcept { return pointerInside_; }
    bool isPointerDown() const noexcept { return pointerDown_; }
    bool hasSelection() const noexcept { return hasSelection_; }

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void OnSelect(PointerEventData& e) override;
    void OnDeselect(PointerEventData& e) override;
    void OnDisable() override;

protected:
    // Active, interactable and pressed with the left button.
    bool MayPress(const PointerEventData& e) const;

private:
    bool pointerInside_ = false;
    bool pointerDown_ = false;
    bool hasSelection_ = false;
};

}  // namespace engine
