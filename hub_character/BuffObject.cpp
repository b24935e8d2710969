/*
 * Fades a status icon through its canvas group's alpha and pulses the picture's scale on a hit.
 * Awake records the resting scales and leaves the object inactive. Show and Hide each replace the
 * running routines with a new fade, and the fade to 0 deactivates the object at its end.
 */
#include "hub_character/BuffObject.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace hub {

void BuffObject::Awake() {
    engine::CanvasGroup* group = gameObject()->GetComponent<engine::CanvasGroup>();
    if (!group) group = gameObject()->AddComponent<engine::CanvasGroup>();
    group->alpha = 0;
    canvasGroup = group;
    _startScale = transform()->GetLocalScale().x;
    if (engine::Image* i = image.Get()) _originalScale = i->transform()->GetLocalScale();
    _targetScale = _originalScale * hitScaleMultiplier;
    gameObject()->SetActive(false);
}

void BuffObject::Show() {
    gameObject()->SetActive(true);
    isShow = true;
    // A fade still running would write the same alpha and scale every frame, so it is stopped
    // first.
    StopAllCoroutines();
    StartCoroutine(FadeTo(1, fadeDuration));
}

void BuffObject::Hide() {
    gameObject()->SetActive(true);
    StopAllCoroutines();
    StartCoroutine(FadeTo(0, fadeDuration));
}

void BuffObject::Hit() {
    if (gameObject()->activeInHierarchy()) StartCoroutine(HitEffect());
}

engine::Routine BuffObject::FadeTo(float targetAlpha, float duration) {
    engine::CanvasGroup* group = canvasGroup.Get();
    // Starting from the current alpha lets a reversed fade continue without a jump: hidden at 0.6
    // with a duration of 1, it reaches 0.3 after half a second.
    _startAlpha = group ? group->alpha : 0;
    float elapsed = 0;
    while (elapsed < duration) {
        elapsed += Time().deltaTime;
        float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
        if (group) group->alpha = _startAlpha + (targetAlpha - _startAlpha) * t;
        float scale = _startScale + (1 - _startScale) * t;
        transform()->SetLocalScale({scale, scale, scale});
        co_await engine::NextFrame();
        // The group may be gone after the wait, so the reference is read again.
        group = canvasGroup.Get();
    }
    if (group) group->alpha = targetAlpha;
    transform()->SetLocalScale({1, 1, 1});
    if (targetAlpha == 0) {
        // Until this point isShow stays true, even while the icon is fading out.
        isShow = false;
        gameObject()->SetActive(false);
    }
}

engine::Routine BuffObject::HitEffect() {
    // Up, then back: with the defaults and a resting scale of 1, the picture reaches 1.1 after
    // 0.05 s and 1.2 after 0.1 s.
    for (int half = 0; half < 2; ++half) {
        const engine::Vector3 from = half == 0 ? _originalScale : _targetScale;
        const engine::Vector3 to = half == 0 ? _targetScale : _originalScale;
        float elapsed = 0;
        while (elapsed < hitDuration) {
            elapsed += Time().deltaTime;
            float t = std::clamp(elapsed / hitDuration, 0.0f, 1.0f);
            if (engine::Image* i = image.Get()) i->transform()->SetLocalScale(from + (to - from) * t);
            co_await engine::NextFrame();
        }
    }
    if (engine::Image* i = image.Get()) i->transform()->SetLocalScale(_originalScale);
}

}  // namespace hub
