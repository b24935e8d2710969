// CombatNPC: a killer bot's weapon: a record made for the round (its level drawn from the
// difficulty, never saved), the two attacks with their reloads, and the hit 0.15 s after a swing
// on everything hurtable within 3 m on the detection layers, the bot itself excepted.
#pragma once

#include <memory>
#include <optional>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/save/SaveRecords.h"
#include "hub_character/weapons/Combat.h"

namespace engine {
class AudioSource;
class Transform;
}  // namespace engine

namespace hub {
class Player;
}

namespace minigames {

struct LevelRange {
    int min;
    int max;
};

class CombatNPC : public engine::Behaviour {
public:
    static constexpr float kHitDelay = 0.15f;
    static constexpr float kHitRadius = 3;
    static constexpr float kMultiplierPerLevel = 1.5f;

    hub::WeaponDataPtr currentWeapon;
    engine::Ref<engine::Transform> _handsPoint;
    uint32_t detectionLayer = 0;
    engine::AudioClipPtr _hitWish;
    engine::Ref<engine::AudioSource> _audioSource;
    engine::Ref<hub::Player> player;

    // The weapon levels of a difficulty (1..3, 3..7, 7..12, 12..24); none outside 1..4.
    static std::optional<LevelRange> LevelsOf(int hardLvl);

    void AddWeapon(const hub::WeaponDataPtr& weaponData);
    void EquipWeapon(const hub::WeaponDataPtr& weaponData, bool needSave);
    void Attack(const hub::WeaponDataPtr& weaponData, hub::AttackNumber attackNumber);
    void FirstAttack();
    void SecondAttack();
    bool FirstReady() const { return currentWeapon && currentWeapon->currentRealodTime_FirstAttack == 0; }
    bool SecondReady() const { return currentWeapon && currentWeapon->currentRealodTime_SecondAttack == 0; }
    void Hit(float damage);

    void Awake() override;
    void Update() override;

private:
    engine::Routine _Hit(float damage);
};

}  // namespace minigames
