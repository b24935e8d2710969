/*
 * Runs one fade cycle per accepted touch as a coroutine, with platformActive barring a second one
 * until the first is done. Start takes the material and its colour, and both fades scale that
 * starting alpha. Without a renderer nothing fades, but the solid collider still goes off and on.
 */
#include "hub_world/hazards/DisappearingPlatform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace hub {

void DisappearingPlatform::Start() {
    if (!platformRenderer) platformRenderer = GetComponent<engine::Renderer>();
    if (engine::Renderer* renderer = platformRenderer.Get()) {
        renderer->material();  // its own copy, so the fade touches no other tile
        // Must follow the material() call, which puts the renderer's own copy in place of the
        // shared one.
        _mat = renderer->sharedMaterial;
        _startColor = _mat->color;
    }
}

void DisappearingPlatform::OnTriggerEnter(engine::Collider& other) {
    if (!platformActive || !other.CompareTag("Player")) return;
    platformActive = false;
    StartCoroutine(Disappear());
}

void DisappearingPlatform::SetAlpha(float alpha) {
    if (!_mat) return;
    engine::Color c = _startColor;
    c.a = alpha;
    _mat->color = c;
}

engine::Routine DisappearingPlatform::Disappear() {
    platformActive = false;
    const float alpha = _startColor.a;
    float elapsed = 0;
    while (elapsed < disappearDuration) {
        // With a starting alpha of 0.8 and a duration of 1, 0.25 s in gives 0.6.
        SetAlpha(alpha * (1 - elapsed / disappearDuration));
        elapsed += Time().deltaTime;
        co_await engine::NextFrame();
    }
    // The tile carries the character through the whole fade and stops being solid only here.
    if (engine::Collider* solid = platformCollider.Get()) solid->SetEnabled(false);
    SetAlpha(0);
    co_await engine::WaitForSeconds(reappearDelay);
    elapsed = 0;
    while (elapsed < reappearDuration) {
        SetAlpha(alpha * std::clamp(elapsed / reappearDuration, 0.0f, 1.0f));
        elapsed += Time().deltaTime;
        co_await engine::NextFrame();
    }
    // The loop can end before the full value is set, so the exact starting alpha is restored here.
    SetAlpha(alpha);
    if (engine::Collider* solid = platformCollider.Get()) solid->SetEnabled(true);
    // Set last, so a new touch counts only once the tile is solid again.
    platformActive = true;
}

}  // namespace hub
