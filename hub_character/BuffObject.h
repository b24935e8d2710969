// A status icon beside a character's health bar (the fire icon): it fades in and out and pulses on
// each hit it stands for.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

namespace hub {

class BuffObject : public engine::Behaviour {
public:
    engine::Ref<engine::Image> image;  // the icon picture; its scale pulses on a hit
    float fadeDuration = 1;
    float hitScaleMultiplier = 1.2f;
    float hitDuration = 0.1f;  // each half of the hit pulse
    engine::Ref<engine::CanvasGroup> canvasGroup;
    bool isShow = false;  // shown or fading in

    void Awake() override;
    void Show();
    void Hide();
    void Hit();

private:
    engine::Routine FadeTo(float targetAlpha, float duration);
    engine::Routine HitEffect();

    float _startAlpha = 0;
    float _startScale = 1;
    engine::Vector3 _originalScale{1, 1, 1};
    engine::Vector3 _targetScale{1, 1, 1};
};

}  // namespace hub
