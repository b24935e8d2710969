// RootInWorld: a breakable root in a lucky-block zone. It starts hidden, comes up when the root
// manager activates it, takes hits (the bar and "left/total" show from the first one), and when
// broken shrinks away and grows back after the manager's restore time. Each change of state
// recomputes its zone's infection.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "hub_character/Neighbours.h"
#include "minigames/lucky_blocks/LuckyBlockZone.h"

namespace engine {
class ParticleSystem;
class Slider;
class TextMesh3D;
}  // namespace engine

namespace minigames {

class RootInWorld : public engine::Behaviour, public hub::ILuckyBlock {
public:
    engine::Ref<LuckyBlockZone> zone;
    engine::Ref<engine::TextMesh3D> _healthDisplay;
    engine::Ref<engine::Slider> _sliderDisplay;
    float punchScale = 0.2f;
    float punchDuration = 0.1f;
    int punchVibrato = 8;
    float punchElasticity = 0.5f;
    engine::Ref<engine::ParticleSystem> _hitParticle;
    float breakScaleDuration = 0.5f;
    bool autoPlayParticles = true;
    float minInterval = 10, maxInterval = 30;  // idle effect pause bounds
    int maxHp = 3;
    int _hp = 3;
    bool _uiActivated = false;
    engine::Vector3 _defaultScale{1, 1, 1};
    bool _isActive = false;
    engine::RoutineHandle _autoParticleRoutine;
    engine::Ref<engine::ParticleSystem> _particleSystem;

    LuckyBlockZone* Zone() const { return zone.Get(); }
    bool IsActive() const { return _isActive && _hp > 0; }
    bool IsBroken() const { return _hp <= 0; }
    // Whether the root shows (renderers and collider on).
    bool shown() const { return shown_; }

    void Activate();
    void Restore();
    // A hit. A root that is not up, or is already broken (shrinking or hidden), ignores it.
    void Damage(int amount) override;

    void Awake() override;

private:
    void Show(bool value);
    void SetUi(bool visible);
    void Punch();
    void Break();
    engine::Routine IdleEffect();

    bool shown_ = true;
};

}  // namespace minigames
