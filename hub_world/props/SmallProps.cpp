/*
 * Resizes a hovered image and destroys objects on request or after a delay. The pointer events
 * only flip a flag; Update reads it each frame and eases the size towards the matching goal.
 */
#include "hub_world/props/SmallProps.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace hub {

void IncreaseObject::Start() {
    if (!_image) _image = GetComponent<engine::Image>();
    if (engine::Image* image = _image.Get()) _defaultSize = image->rectTransform()->sizeDelta();
}

void IncreaseObject::Update() {
    engine::Image* image = _image.Get();
    if (!image) return;
    engine::RectTransform* rect = image->rectTransform();
    const engine::Vector2 size = rect->sizeDelta();
    // A 0.02 s frame covers 0.2 of the remaining way; from 0.1 s on the share is 1, so a slow
    // frame lands on the goal and cannot overshoot.
    const float share = std::clamp(GROW_RATE * Time().deltaTime, 0.0f, 1.0f);
    if (thisEnterCursor) {
        rect->SetSizeDelta(size + (_newSize - size) * share);
    } else {
        const engine::Vector2 d = size - _defaultSize;
        // Compares the squared distance, so once within 0.00001 units of the default size it is no
        // longer written.
        if (d.x * d.x + d.y * d.y < 1e-10f) return;
        rect->SetSizeDelta(size + (_defaultSize - size) * share);
    }
}

void DestroyAfterClick::DestroyObject() { world().Destroy(gameObject()); }

void DestroyTimer::Start() { world().Destroy(gameObject(), timer); }

}  // namespace hub
