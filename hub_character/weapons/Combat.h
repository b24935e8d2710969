// Combat: the real player's melee fighting and weapon inventory in the hub-era scenes. Each weapon
// has two attacks with their own damage, animator trigger and reload; a swing lands 0.15 s later on
// everything within 3 m on the detection layers (characters' Health, the football, lucky blocks),
// never on the swinging player's own colliders. The owned weapons (WeaponData) are the very records
// of the save, so a level change reaches it; the quick-slot row switches between them and the two
// attack buttons show the current weapon's attack names and, as a radial fill, their reload.
//
// Set up by the scene's WeaponManager once its catalogue is loaded (Init); the keys Q and E and the
// attack buttons reach it through InputsManager (ICombat).
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/World.h"
#include "foundation/save/SaveRecords.h"
#include "hub_character/Neighbours.h"

namespace engine {
class AudioSource;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

class Weapon;

namespace hub {

class Player;
class PlayerController;

enum class AttackNumber { First = 0, Second = 1 };

using WeaponDataPtr = std::shared_ptr<YG::WeaponData>;

// A new record of an owned weapon (level 1, multiplier 1, not yet in an inventory).
WeaponDataPtr MakeWeaponData(int weaponId, const Weapon* weapon);

class Combat : public engine::Behaviour, public ICombat {
public:
    static constexpr float kHitDelay = 0.15f;  // seconds from the swing to the hit
    static constexpr float kHitRadius = 3;     // metres around the player

    // The scene's real-player combat; empty before its object is created and after its scene.
    inline static engine::Ref<Combat> manager;

    // ---- inventory ------------------------------------------------------------------------------
    WeaponDataPtr handWeapon;  // the bare hands, given when nothing is owned
    WeaponDataPtr currentWeapon;
    std::vector<WeaponDataPtr> weaponInventory;
    int currentSlot = 0;  // kept for the scenes; nothing reads it
    engine::Ref<engine::Transform> _handsPoint;  // the weapon model hangs under it
    engine::Ref<engine::Transform> _storage;     // the quick-slot row
    engine::Prefab _slotPrefab;                  // builds one quick slot (an EquipWeaponView)

    // ---- buttons and effects --------------------------------------------------------------------
    engine::Ref<engine::Image> _firstAttackButton;  // their images show the reload as a fill
    engine::Ref<engine::Image> _secondAttackButton;
    engine::Ref<engine::Text> _firstAttackButton_text;
    engine::Ref<engine::Text> _secondAttackButton_text;
    engine::AudioClipPtr _hitWish;  // played at every swing's hit
    engine::Ref<engine::AudioSource> _audioSource;
    uint32_t detectionLayer = 0;  // the layers a hit reaches
    engine::Ref<PlayerController> _playerController;  // taken at set-up; gliding blocks attacks
    engine::Ref<Player> player;                       // taken at set-up; plays the attack triggers
    bool onlyFootbal = false;  // football scene: Q does not attack; only with the kick button shown
    engine::Ref<engine::GameObject> _footballButton;
    services::TargetRef<IWeaponUpgrade> _weaponUpgrade;  // optional
    bool onlyDefault = false;  // set-up stops after loading the weapons (reloads never run)
    bool needUpdatePortals = false;  // kept for the scenes; nothing reads it
    bool isInitialized = false;

    // ---- set-up ---------------------------------------------------------------------------------
    void Init();
    void InitializationComponents();
    void InitializationWeapon();

    // ---- inventory ------------------------------------------------------------------------------
    void AddWeapon(const WeaponDataPtr& weaponData, bool needSave);
    void EquipWeapon(const WeaponDataPtr& weaponData, bool needSave);
    // Taken by value: callers pass an element of the inventory, which the removal shifts.
    void RemoveWeapon(WeaponDataPtr weaponData);
    void UpdateButton();
    void UpdateQuickSlots();
    void EquipHolder() {}

    // ---- fighting -------------------------------------------------------------------------------
    bool OnlyFootball() const override { return onlyFootbal; }
    void FirstAttack() override;
    void SecondAttack() override;
    void Attack(const WeaponDataPtr& weaponData, AttackNumber attackNumber);
    void FootballHit();
    // Starts a hit of `damage` (animation events).
    void Hit(float damage);
    void SetStateFootballButton(bool state);
    void ReloadWeapons();
    void ReloadButton();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine _Hit(float damage);
    // The weapon model of the current weapon in the hand, the last one taken away.
    void ShowCurrentModel();
    // Whether `collider`'s object is this player or one of its children.
    bool IsOwnCollider(const engine::Transform& colliderTransform) const;

    // While the saved inventory loads, each added weapon is equipped as always, but the hand's
    // model and the quick-slot row are built once at the end (what the player sees is the same).
    bool loading_ = false;
};

}  // namespace hub
