/*
 * Gives interface components their box, canvas, camera and system, found through the object they
 * sit on. The box is looked up once and then kept in a reference.
 */
#include "engine/ui/UiBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

RectTransform* UiBehaviour::rectTransform() const {
    if (RectTransform* r = rect_.Get()) return r;
    RectTransform* r = gameObject()->GetComponent<RectTransform>();
    if (!r) r = gameObject()->AddComponent<RectTransform>();
    rect_ = r;
    return r;
}

// The search starts at this object itself, and a disabled canvas is passed over in favour of one
// higher up.
Canvas* UiBehaviour::canvas() const {
    for (Transform* t = transform(); t; t = t->GetParent())
        for (auto& c : t->gameObject()->components())
            if (auto* canvas = dynamic_cast<Canvas*>(c.get()); canvas && canvas->isActiveAndEnabled()) return canvas;
    return nullptr;
}

Camera* UiBehaviour::eventCamera() const {
    Canvas* c = canvas();
    return c ? c->eventCamera() : nullptr;
}

UiSystem& UiBehaviour::ui() const { return world().GetSystem<UiSystem>(); }

}  // namespace engine
