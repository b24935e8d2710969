/*
 * Keeps a character's hit points, its bar and its fire damage. In each Update AddFire fills the
 * fire store while the entity's onFire is set, then FireHolder burns the store down and deals its
 * ticks through HurtDamage, the same way as other hits. The entity's isFire is the memory between
 * frames that tells a fire just started from one that goes on. When health runs out, HurtDamage
 * calls the entity's Death, then empties the fire store, then refills the health.
 */
#include "hub_character/Health.h"

#include <algorithm>

#include "engine/animation/ParticleSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/DamageNumberSpawner.h"
#include "engine/ui/Slider.h"
#include "hub_character/BuffObject.h"
#include "hub_character/Entity.h"
#include "hub_character/Neighbours.h"

namespace hub {

void Health::Start() {
    currentHealth = maxHealth;
    if (engine::Slider* bar = _healthSlider.Get()) {
        bar->SetMaxValue(maxHealth);
        bar->SetValue(currentHealth);
    }
    SetBarVisible(false);
}

void Health::Update() {
    AddFire();
    FireHolder();
}

void Health::HurtDamage(float damage, Player* attacker) {
    if (damage == 0) damage = kZeroDamage;
    currentHealth -= damage;
    ShowValue();
    if (engine::Behaviour* mob = _enemy.Get()) {
        if (auto* e = dynamic_cast<IEnemy*>(mob)) e->HurtDamage(damage);
        ShowDamageNumber(damage);
    }
    _ShowHealthBar();
    if (currentHealth <= 0) {
        // Set before Death, so that code called from there does not find a negative value. The
        // return below also leaves out the hit sound.
        currentHealth = 0;
        if (Entity* e = entity.Get()) e->Death(attacker);
        ClearFireDamage();
        RefreshHealth();
        return;
    }
    if (engine::AudioSource* source = _audioSource.Get(); source && !_hitClips.empty()) {
        const int pick = engine::Random::Shared().Range(0, static_cast<int>(_hitClips.size()));
        source->PlayOneShot(_hitClips[static_cast<size_t>(pick)]);
    }
}

void Health::ShowDamageNumber(float damage) {
    const IKillerRound* round = FindNeighbour<IKillerRound>(world());
    if (engine::DamageNumberSpawner* popup = round ? round->DamagePopup() : nullptr)
        popup->Spawn(transform()->GetPosition(), damage, kDamageNumberColor);
}

void Health::Heal(float health) {
    if (engine::ParticleSystem* p = _particleHealth.Get()) p->Play();
    currentHealth = std::min(currentHealth + health, maxHealth);
    ShowValue();
}

void Health::RefreshHealth() {
    currentHealth = maxHealth;
    ShowValue();
}

void Health::_ShowHealthBar() {
    // ShowHealthBar never ends by itself. Without the stop, each hit would add another loop, and
    // an older one could hide the bar too early.
    if (healthBar_) StopCoroutine(healthBar_);
    healthBar_ = StartCoroutine(ShowHealthBar());
}

void Health::AddFire() {
    Entity* e = entity.Get();
    if (!e || !e->onFire) return;
    // The gain of 4 per second against the burn of 2 leaves 2 per second: 3 seconds in fire store
    // 6, which burn on for about 3 seconds after leaving it.
    accumulatedFireDamage =
        std::min(accumulatedFireDamage + kFireGainPerSecond * Time().deltaTime, accumulatedMaxFireDamage);
}

void Health::FireHolder() {
    Entity* e = entity.Get();
    if (accumulatedFireDamage > 0) {
        // True only when a fire starts, so the icon, the particles and the bar are started once
        // and not in every frame.
        if (e && !e->isFire) {
            e->isFire = true;
            _ShowHealthBar();
            if (BuffObject* icon = _fireHealthObject.Get()) icon->Show();
            if (engine::ParticleSystem* p = _fireParticle.Get()) p->Play();
        }
        accumulatedFireDamage -= kFireBurnPerSecond * Time().deltaTime;
        const double now = Time().time;
        // The time of the last tick outlives the fire: a new fire hurts at once if that tick is
        // longer ago than the delay, and otherwise waits out the rest.
        if (now > _lastFireDamageDelay + _fireDamageDelay) {
            HurtDamage(fireDamage, nullptr);
            if (BuffObject* icon = _fireHealthObject.Get()) icon->Hit();
            _lastFireDamageDelay = now;
        }
    } else if (e && e->isFire) {
        e->isFire = false;
        _ShowHealthBar();
        // Also sets the store to exactly 0; the last subtraction can leave it slightly negative,
        // which would eat into the next fire's gain.
        ClearFireDamage();
    }
}

void Health::ClearFireDamage() {
    if (BuffObject* icon = _fireHealthObject.Get()) icon->Hide();
    if (engine::ParticleSystem* p = _fireParticle.Get()) p->Stop();
    accumulatedFireDamage = 0;
}

engine::Routine Health::ShowHealthBar() {
    SetBarVisible(true);
    // Checks every 0.1 seconds while an icon shows, which keeps the bar up. With no icon it waits
    // 2 seconds and hides the bar; the loop runs on, but the bar comes back only when
    // _ShowHealthBar starts it anew.
    for (;;) {
        if (AnyBuffShown()) {
            co_await engine::WaitForSeconds(0.1);
            continue;
        }
        co_await engine::WaitForSeconds(2);
        SetBarVisible(false);
        co_await engine::WaitForSeconds(0.1);
    }
}

void Health::ShowValue() {
    if (engine::Slider* bar = _healthSlider.Get()) bar->SetValue(currentHealth);
}

void Health::SetBarVisible(bool visible) {
    if (engine::Slider* bar = _healthSlider.Get()) bar->gameObject()->SetActive(visible);
}

bool Health::AnyBuffShown() const {
    return std::any_of(_allBuffsObjects.begin(), _allBuffsObjects.end(), [](const engine::Ref<BuffObject>& b) {
        const BuffObject* icon = b.Get();
        return icon && icon->isShow;
    });
}

}  // namespace hub
