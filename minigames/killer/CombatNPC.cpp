/*
 * Carries a bot's attack from request to impact. AddWeapon prepares a weapon record and hands it
 * to EquipWeapon, which makes it current and puts its model in the hands. FirstAttack and
 * SecondAttack pass a reload check into Attack, which fixes the damage, starts the reload and
 * leaves the impact to a delayed routine. Update counts the current record's reloads down to zero,
 * the value the ready checks wait for.
 */
#include "minigames/killer/CombatNPC.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "hub_character/Health.h"
#include "hub_character/Player.h"
#include "hub_character/weapons/Weapon.h"
#include "minigames/killer/KillerCore.h"

namespace minigames {

// Neighbouring ranges share a border, so a level 3 weapon can come from difficulty 1 or 2.
std::optional<LevelRange> CombatNPC::LevelsOf(int hardLvl) {
    switch (hardLvl) {
        case 1: return LevelRange{1, 3};
        case 2: return LevelRange{3, 7};
        case 3: return LevelRange{7, 12};
        case 4: return LevelRange{12, 24};
        default: return std::nullopt;
    }
}

void CombatNPC::Awake() {
    if (!player) player = GetComponent<hub::Player>();
}

void CombatNPC::AddWeapon(const hub::WeaponDataPtr& weaponData) {
    if (!weaponData) return;
    // Range leaves out its upper bound, hence the + 1: difficulty 2 calls Range(3, 8) and draws 3
    // to 7. Without a range the record keeps the level it came with.
    if (auto range = LevelsOf(KillerCore::HardLvl))
        weaponData->currentLvl = engine::Random::Shared().Range(range->min, range->max + 1);
    // Must follow the draw, since it is derived from the level: level 4 gives 4 × 1.5 = 6.
    weaponData->damageMultiplier = float(weaponData->currentLvl) * kMultiplierPerLevel;
    weaponData->isNull = false;
    EquipWeapon(weaponData, false);
}

// The second parameter is ignored, so the caller's choice about saving changes nothing here. A
// null record is accepted and leaves the bot unarmed with empty hands.
void CombatNPC::EquipWeapon(const hub::WeaponDataPtr& weaponData, bool) {
    currentWeapon = weaponData;
    const Weapon* weapon = weaponData ? weaponData->weapon : nullptr;
    // Only a weapon with useDefaultIdle turns the combat state off; an unarmed bot keeps it on.
    if (hub::Player* p = player.Get()) p->SetCombatState(!(weapon && weapon->useDefaultIdle));
    engine::Transform* hands = _handsPoint.Get();
    if (!hands) return;
    for (engine::Transform* child : hands->children()) world().Destroy(child->gameObject());
    if (weapon && weapon->weaponPrefab) world().Instantiate(weapon->weaponPrefab, hands);
}

// The reload is not checked here but in FirstAttack and SecondAttack. A record without a weapon
// still swings, with zero damage and zero reload.
void CombatNPC::Attack(const hub::WeaponDataPtr& weaponData, hub::AttackNumber attackNumber) {
    if (!weaponData) return;
    const Weapon* weapon = weaponData->weapon;
    const bool first = attackNumber == hub::AttackNumber::First;
    const float damage = weapon ? (first ? weapon->firstAttack_damage : weapon->secondAttack_damage) : 0;
    Hit(damage * weaponData->damageMultiplier);
    std::string trigger = Weapon::kDefaultTrigger;
    if (weapon && weapon->attackTriggerName) {
        const auto& names = first ? weapon->attackTriggerName->firstAttack_TriggerName
                                  : weapon->attackTriggerName->secondAttack_TriggerName;
        if (!names.empty()) trigger = names[size_t(engine::Random::Shared().Range(0, int(names.size())))];
    }
    // Only the attack just used goes on reload, so the other one may follow at once if it is
    // ready.
    if (first) {
        weaponData->currentRealodTime_FirstAttack = weapon ? weapon->realodTime_FirstAttack : 0;
    } else {
        weaponData->currentRealodTime_SecondAttack = weapon ? weapon->realodTime_SecondAttack : 0;
        engine::Log::Info("Вторая атака - установлено время перезарядки: " +
                              std::to_string(weaponData->currentRealodTime_SecondAttack),
                          this);
    }
    if (hub::Player* p = player.Get())
        if (engine::Animator* animator = p->animator.Get()) animator->SetTrigger(trigger);
}

void CombatNPC::FirstAttack() {
    if (FirstReady()) Attack(currentWeapon, hub::AttackNumber::First);
}

void CombatNPC::SecondAttack() {
    if (SecondReady()) Attack(currentWeapon, hub::AttackNumber::Second);
}

void CombatNPC::Hit(float damage) { StartCoroutine(_Hit(damage)); }

// Position and weapon are read after the wait, so the hit lands around the place the bot has
// reached by then, while the damage was fixed at the swing.
engine::Routine CombatNPC::_Hit(float damage) {
    co_await engine::WaitForSeconds(kHitDelay);
    const engine::Vector3 centre = transform()->GetPosition();
    const Weapon* weapon = currentWeapon ? currentWeapon->weapon : nullptr;
    for (engine::Collider* collider : engine::Physics::OverlapSphere(world(), centre, kHitRadius, detectionLayer,
                                                                     engine::QueryTriggerInteraction::Collide)) {
        // The bot's own colliders are never hit.
        const engine::Transform* t = collider->transform();
        if (t == transform() || t->IsChildOf(transform())) continue;
        engine::GameObject* target = collider->gameObject();
        if (auto* health = target->GetComponent<hub::Health>()) health->HurtDamage(damage, player.Get());
        if (auto* ball = target->GetComponent<hub::IBallEntity>()) ball->PushBall(centre);
        if (weapon && weapon->hitParticle)
            world().Instantiate(weapon->hitParticle, t->GetPosition(), engine::Quaternion{1, 0, 0, 0});
    }
    // Played once per swing, even when nothing was in reach.
    if (engine::AudioSource* source = _audioSource.Get()) {
        source->SetPitch(engine::Random::Shared().Range(0.9f, 1.0f));
        source->PlayOneShot(_hitWish);
    }
}

void CombatNPC::Update() {
    if (!currentWeapon) return;
    const float dt = Time().deltaTime;
    for (float* reload : {&currentWeapon->currentRealodTime_FirstAttack, &currentWeapon->currentRealodTime_SecondAttack}) {
        if (*reload > 0) *reload -= dt;
        // The ready checks compare with exactly 0, so an overshoot must be cut: 0.01 s left less a
        // 0.016 s frame gives -0.006, stored as 0.
        if (*reload <= 0) *reload = 0;
    }
}

}  // namespace minigames
