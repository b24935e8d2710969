// UiBehaviour: base of the interface components. Each sits on an object with a RectTransform
// (added on first use when the object has none).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class Camera;
class Canvas;
class RectTransform;
class UiSystem;

// What the interface system looks for when it walks an object's components.
enum class UiRole { Other, Graphic, LayoutGroup, CanvasGroup, Mask, Canvas, SizeFitter };

class UiBehaviour : public Behaviour {
public:
    virtual UiRole uiRole() const noexcept { return UiRole::Other; }
    // The element's box.
    RectTransform* rectTransform() const;
    // Active and enabled.
    bool IsActive() const noexcept { return isActiveAndEnabled(); }
    // The nearest enabled canvas on this object or above it, or nullptr.
    Canvas* canvas() const;
    // The camera the pointer reaches this element through: nullptr on a screen overlay.
    Camera* eventCamera() const;

protected:
    UiSystem& ui() const;

private:
    mutable Ref<RectTransform> rect_;
};

}  // namespace engine
