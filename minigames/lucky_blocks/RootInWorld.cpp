/*
 * Runs a root through a repeating cycle of hidden, up, hit, shrinking and hidden again. Awake
 * hides it, Activate raises it with full hit points, and Damage lowers them until Break starts the
 * shrink. When the shrink completes, the root hides and reports to RootManager, which later calls
 * Restore to begin again. _isActive and _hp together decide whether the root counts as up for its
 * zone.
 */
#include "minigames/lucky_blocks/RootInWorld.h"

#include <string>

#include "engine/animation/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh3D.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Slider.h"
#include "minigames/lucky_blocks/LuckyBlockZone.h"
#include "minigames/lucky_blocks/RootManager.h"

namespace minigames {

void RootInWorld::Awake() {
    _hp = maxHp;
    // Taken before any tween touches the transform; Punch and Activate both return to this scale.
    _defaultScale = transform()->GetLocalScale();
    _isActive = false;
    // Without a particle system of its own, the idle effect reuses the hit particles.
    if (!_particleSystem) _particleSystem = _hitParticle;
    SetUi(false);
    Show(false);
}

// Toggles the renderers and the root's own collider while the game object itself stays active.
void RootInWorld::Show(bool value) {
    shown_ = value;
    for (auto* r : gameObject()->GetComponentsInChildren<engine::Renderer>()) {
        // The hit-point label shows by itself (SetUi).
        if (r == _healthDisplay.Get()) continue;
        r->SetEnabled(value);
    }
    if (auto* c = GetComponent<engine::Collider>()) c->SetEnabled(value);
}

void RootInWorld::SetUi(bool visible) {
    if (auto* t = _healthDisplay.Get()) t->gameObject()->SetActive(visible);
    if (auto* s = _sliderDisplay.Get()) s->gameObject()->SetActive(visible);
}

// Serves both the first appearance and the regrowth, so it resets everything a previous life may
// have changed, including the scale of zero that Break leaves behind.
void RootInWorld::Activate() {
    _isActive = true;
    _hp = maxHp;
    _uiActivated = false;
    // A tween still running would overwrite the scale set on the next line.
    engine::Tween::Kill(transform());
    transform()->SetLocalScale(_defaultScale);
    Show(true);
    SetUi(false);
    if (autoPlayParticles && _hitParticle) {
        // Stops the earlier loop first, so repeated activation never leaves two idle effects
        // running.
        if (_autoParticleRoutine) StopCoroutine(_autoParticleRoutine);
        _autoParticleRoutine = StartCoroutine(IdleEffect());
    }
    // Comes after _isActive and _hp are set, because the zone counts this root through IsActive.
    if (LuckyBlockZone* z = zone.Get()) z->UpdateInfection();
}

void RootInWorld::Restore() { Activate(); }

engine::Routine RootInWorld::IdleEffect() {
    while (IsActive() && _hitParticle) {
        // Waits before playing, so the first effect comes one random pause after activation. The
        // state is tested again afterwards because the root may have broken meanwhile.
        co_await engine::WaitForSeconds(engine::Random::Shared().Range(minInterval, maxInterval));
        if (IsActive())
            if (auto* p = _particleSystem.Get()) p->Play();
    }
}

void RootInWorld::Damage(int amount) {
    // A broken root is on its way out (or hidden until it grows back): hits pass through it.
    if (!_isActive || IsBroken()) return;
    if (!_uiActivated) {
        _uiActivated = true;
        SetUi(true);
    }
    _hp -= amount;
    engine::Log::Info("Root damage: " + std::to_string(_hp) + " hp", this);
    if (auto* s = _sliderDisplay.Get()) {
        s->SetMaxValue(float(maxHp));
        s->SetValue(float(_hp));
    }
    if (_hp > 0) {
        if (auto* t = _healthDisplay.Get()) t->SetText(std::to_string(_hp) + "/" + std::to_string(maxHp));
        Punch();
        return;
    }
    // Overkill is clamped: with 3 points, hits of 2 leave 1 and then -1, stored as 0. From here
    // IsBroken holds and further hits are ignored while the root shrinks.
    _hp = 0;
    if (auto* t = _healthDisplay.Get()) t->SetText("0/" + std::to_string(maxHp));
    Punch();
    Break();
}

void RootInWorld::Punch() {
    if (auto* p = _hitParticle.Get()) p->Play();
    // Restarts from the default scale, so quick hits don't build on a half-finished punch and let
    // the root drift in size.
    engine::Tween::Kill(transform());
    transform()->SetLocalScale(_defaultScale);
    engine::Tween::PunchScale(transform(), _defaultScale * punchScale, punchDuration, punchVibrato, punchElasticity);
}

void RootInWorld::Break() {
    if (_autoParticleRoutine) {
        StopCoroutine(_autoParticleRoutine);
        _autoParticleRoutine = {};
    }
    // Ends the scale punch of the final hit so that it doesn't compete with the shrink.
    engine::Tween::Kill(transform());
    // The callback holds a Ref instead of a raw pointer, so a root destroyed during the shrink is
    // simply skipped. The root itself asks its zone to recompute only here, after the shrink,
    // although its hit points ran out earlier.
    engine::Tween::Scale(transform(), 0.0f, breakScaleDuration)
        .SetEase(engine::Ease::InBack)
        .OnComplete([self = engine::Ref<RootInWorld>(this)] {
            RootInWorld* root = self.Get();
            if (!root) return;
            root->Show(false);
            root->SetUi(false);
            if (RootManager* manager = RootManager::Instance.Get()) manager->OnRootBroken(root);
            if (LuckyBlockZone* z = root->zone.Get()) z->UpdateInfection();
        });
}

}  // namespace minigames
