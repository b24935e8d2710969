// DisappearingPlatform: a course tile that fades away under a character and comes back. Touched
// while ready, it fades out over `disappearDuration`, its solid collider goes off, it stays gone for
// `reappearDelay`, fades in over `reappearDuration`, and is ready again. A touch while it runs is
// ignored.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
class Material;
class Renderer;
}  // namespace engine

namespace hub {

class DisappearingPlatform final : public engine::Behaviour {
public:
    bool platformActive = true;  // ready to react
    engine::Ref<engine::Renderer> platformRenderer;  // taken from the same object at start when unset
    engine::Ref<engine::Collider> platformCollider;  // the solid surface
    float disappearDuration = 1;
    float reappearDelay = 2;
    float reappearDuration = 1;
    std::shared_ptr<engine::Material> _mat;  // the renderer's own material instance
    engine::Color _startColor{1, 1, 1, 1};

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Routine Disappear();
    void SetAlpha(float alpha);
};

}  // namespace hub
