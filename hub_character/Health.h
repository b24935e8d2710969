// A character's hit points: the health bar over it, hurt sounds, heals, and the damage over time of
// fire (a store that fills while standing in fire and burns down in ticks). At zero the character's
// Entity dies and the health is full again at once. A hurt mob shows its damage as a floating
// number where the scene's killer round has the popup for it.
#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class AudioSource;
class ParticleSystem;
class Slider;
}  // namespace engine

namespace hub {

class BuffObject;
class Entity;
class Player;

class Health : public engine::Behaviour {
public:
    static constexpr float kZeroDamage = 10;       // a hit given as 0 takes this much
    static constexpr float kFireGainPerSecond = 4;  // store growth while standing in fire
    static constexpr float kFireBurnPerSecond = 2;  // store use while burning
    static constexpr engine::Color kDamageNumberColor{1, 0.85f, 0.2f, 1};  // over hurt mobs

    engine::Ref<Entity> entity;
    float currentHealth = 100;  // set to maxHealth when the scene starts
    float maxHealth = 100;
    engine::Ref<engine::Slider> _healthSlider;  // the bar over the character, hidden at the start
    float accumulatedFireDamage = 0;  // burning lasts while this is above 0
    float accumulatedMaxFireDamage = 100;
    float fireDamage = 7.5f;       // one fire tick
    float _fireDamageDelay = 1;    // seconds between fire ticks
    double _lastFireDamageDelay = 0;  // scene time of the last fire tick
    engine::Ref<engine::ParticleSystem> _fireParticle;
    engine::Ref<BuffObject> _fireHealthObject;  // the fire icon
    std::vector<engine::Ref<BuffObject>> _allBuffsObjects;  // every icon of this bar
    std::vector<engine::AudioClipPtr> _hitClips;
    engine::Ref<engine::AudioSource> _audioSource;
    engine::Ref<engine::Behaviour> _enemy;  // set on mobs (an IEnemy)
    engine::Ref<engine::ParticleSystem> _particleHealth;  // heal effect

    void Start() override;
    void Update() override;

    // Takes `damage` (0 counts as kZeroDamage); `attacker` is null for fire and mobs.
    void HurtDamage(float damage, Player* attacker);
    void Heal(float health);
    void RefreshHealth();
    void _ShowHealthBar();
    void AddFire();
    void FireHolder();
    void ClearFireDamage();

private:
    // Where the scene's killer round shows damage numbers, one rises at the hurt mob.
    void ShowDamageNumber(float damage);
    engine::Routine ShowHealthBar();
    void ShowValue();
    void SetBarVisible(bool visible);
    bool AnyBuffShown() const;

    engine::RoutineHandle healthBar_;
};

}  // namespace hub
