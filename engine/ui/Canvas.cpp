/*
 * Works out where a canvas stands among those above it and which camera its pointer events use,
 * and lists it with the interface system while enabled. Both hierarchy walks begin at the parent
 * and share one lookup that skips disabled canvases, so disabling an outer canvas can turn an
 * inner one into a root.
 */
#include "engine/ui/Canvas.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {
Canvas* EnabledCanvasOn(const GameObject* go) {
    for (auto& c : go->components())
        if (auto* canvas = dynamic_cast<Canvas*>(c.get()); canvas && canvas->isActiveAndEnabled()) return canvas;
    return nullptr;
}
}  // namespace

bool Canvas::isRootCanvas() const {
    for (Transform* t = transform()->GetParent(); t; t = t->GetParent())
        if (EnabledCanvasOn(t->gameObject())) return false;
    return true;
}

Canvas* Canvas::rootCanvas() const {
    // Starting from this canvas, even a disabled one, keeps the result from being null; each
    // enabled ancestor found replaces it.
    Canvas* top = const_cast<Canvas*>(this);
    for (Transform* t = transform()->GetParent(); t; t = t->GetParent())
        if (Canvas* c = EnabledCanvasOn(t->gameObject())) top = c;
    return top;
}

Camera* Canvas::eventCamera() const {
    if (renderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
    if (Camera* c = worldCamera.Get()) return c;
    return Camera::main(world());
}

void Canvas::OnEnable() { ui().Register(this); }
void Canvas::OnDisable() { ui().Unregister(this); }

}  // namespace engine
