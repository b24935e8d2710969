/*
 * Moves an interface icon from its place to a world target and destroys it there. Both ends go
 * from world to screen to the parent's local space and then become anchored positions, which a
 * sequence of two tweens writes to the icon.
 */
#include "foundation/controls/IconFlight.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "foundation/controls/UiPoints.h"

namespace foundation {

engine::Vector2 RandomPointInRect(const engine::Rect& box) {
    engine::Random& random = engine::Random::Shared();
    // Two statements keep the draws in order, so the same random state gives the same point.
    const float x = random.Range(box.x, box.x + box.width);
    const float y = random.Range(box.y, box.y + box.height);
    return {x, y};
}

void FlyIcon(engine::RectTransform& icon, engine::Vector3 target, const engine::Camera* camera, const IconFlight& tuning) {
    // The icon's pivot in its parent's space: the anchored position undone.
    const engine::Vector2 start = icon.anchoredPosition() - AnchoredPositionAt(icon, {0, 0});
    // Without a parent both ends stay at the start: the icon has nowhere to go, yet the sequence
    // still runs and destroys it, after 1.3 s with the default tuning.
    engine::Vector2 pullBack = start;
    engine::Vector2 goal = start;
    if (const engine::RectTransform* parent = icon.parentRect()) {
        const engine::Vector2 iconScreen = engine::RectTransformUtility::WorldToScreenPoint(camera, icon.transform()->GetPosition());
        const engine::Vector2 targetScreen = engine::RectTransformUtility::WorldToScreenPoint(camera, target);
        // Screen y grows upward here, so subtracting lowers the point: an icon at y 400 hops to
        // 350 with the default 50 pixels.
        engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
            parent, iconScreen - engine::Vector2{0, tuning.pullBackDistance}, camera, pullBack);
        engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(parent, targetScreen, camera, goal);
    }

    // The tween's callbacks run after this call has returned, so they hold a Ref and test it each
    // time; an icon destroyed in mid-flight is then neither read nor written.
    engine::Ref<engine::RectTransform> self = &icon;
    auto get = [self] { return self ? self->anchoredPosition() : engine::Vector2{0, 0}; };
    auto set = [self](const engine::Vector2& p) {
        if (self) self->SetAnchoredPosition(p);
    };
    engine::Ref<engine::GameObject> object = icon.gameObject();
    engine::Tween::NewSequence()
        .Append(engine::Tween::To(get, set, AnchoredPositionAt(icon, pullBack), tuning.pullBackDuration, &icon)
                    .SetEase(engine::Ease::OutBack))
        .Append(engine::Tween::To(get, set, AnchoredPositionAt(icon, goal), tuning.moveDuration, &icon)
                    .SetEase(engine::Ease::InOutQuad))
        .SetUpdate(true)
        .SetTarget(&icon)
        .OnComplete([object] {
            if (engine::GameObject* go = object.Get()) go->world().Destroy(go);
        });
}

}  // namespace foundation
