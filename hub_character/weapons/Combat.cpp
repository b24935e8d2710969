/*
 * Keeps the player's weapons, equips one of them and carries out its two attacks. Init fills the
 * inventory from the save and must finish before Update counts reload times. The inventory, the
 * save and currentWeapon share the same record objects, and each record holds its own two reload
 * timers. An attack checks its timer, starts a delayed hit coroutine, restarts the timer and
 * triggers the animation. Equipping, adding and removing also refresh the captions and the row of
 * quick slots.
 */
#include "hub_character/weapons/Combat.h"

#include <exception>
#include <string_view>

#include <fmt/format.h>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/save/YG2.h"
#include "foundation/texts/UTF.h"
#include "hub_character/Health.h"
#include "hub_character/Player.h"
#include "hub_character/PlayerController.h"
#include "hub_character/weapons/EquipWeaponView.h"
#include "hub_character/weapons/Weapon.h"
#include "hub_character/weapons/WeaponManager.h"

namespace hub {
namespace {

using engine::Log;

// One of the trigger names, or "DefaultPunch" for an empty list.
std::string_view PickTrigger(const std::vector<std::string>& names) {
    if (names.empty()) return Weapon::kDefaultTrigger;
    return names[size_t(engine::Random::Shared().Range(0, int(names.size())))];
}

void SetFill(const engine::Ref<engine::Image>& button, float fill) {
    if (engine::Image* image = button.Get()) image->SetFillAmount(fill);
}

// The reload left on a timer as the button's fill: empty right after the swing, full when ready.
float ReloadFill(float remaining, float reloadTime) {
    // A reload time of zero counts as ready, which also keeps the division below from dividing by
    // zero. With 0.5 s left of 2 s the fill is 0.75.
    if (remaining <= 0 || reloadTime <= 0) return 1;
    return 1 - remaining / reloadTime;
}

}  // namespace

// The record is shared, not copied, by whoever holds the pointer: a timer or multiplier changed
// through one holder shows in all of them.
WeaponDataPtr MakeWeaponData(int weaponId, const Weapon* weapon) {
    auto data = std::make_shared<YG::WeaponData>();
    data->weaponId = weaponId;
    data->weapon = weapon;
    return data;
}

void Combat::Awake() { manager = this; }

void Combat::OnDestroy() {
    // Clears the reference only if it still points here, so another Combat registered in the
    // meantime stays registered.
    if (manager.Get() == this) manager = nullptr;
}

// ---- set-up ---------------------------------------------------------------------------------------

void Combat::Init() {
    try {
        // The components come first because equipping a weapon during the next step already sets
        // the player's combat state.
        InitializationComponents();
        InitializationWeapon();
        if (onlyDefault) return;
        // The record equipped last with saving, when it is one of the owned ones.
        if (const WeaponDataPtr saved = YG::YG2::saves.weaponInventory.currentWeaponData) {
            const std::vector<WeaponDataPtr> owned = weaponInventory;
            for (const WeaponDataPtr& record : owned)
                if (record == saved) EquipWeapon(record, false);
        }
        // In the scene with index 0 the hands replace whatever was equipped above. Passing false
        // keeps this choice out of the save.
        if (world().activeSceneIndex() == 0) EquipWeapon(handWeapon, false);
        // Reached even if InitializationWeapon gave up with a logged error, because it handles its
        // own exceptions. An exception that arrives here leaves the flag false, and Update then
        // does nothing.
        isInitialized = true;
    } catch (const std::exception& e) {
        Log::Error(fmt::format("Error in Combat.Init: {}", e.what()), this);
    }
}

void Combat::InitializationComponents() {
    player = GetComponent<Player>();
    _playerController = GetComponent<PlayerController>();
    // Set-up goes on without either component. Without a Player there is no combat state or attack
    // animation; without a PlayerController the parachute check is skipped.
    if (!player) Log::Error("Player component not found on Combat object", this);
    if (!_playerController) Log::Warning("PlayerController component not found on Combat object", this);
}

void Combat::InitializationWeapon() {
    try {
        WeaponManager* catalogue = WeaponManager::instance.Get();
        if (!catalogue) {
            Log::Error("WeaponManager.instance is null!", this);
            return;
        }
        if (catalogue->allWeapons.empty()) {
            Log::Error("WeaponManager has no weapons!", this);
            return;
        }
        const auto& all = catalogue->allWeapons;
        // The list is copied but the records in it are shared, so the weapon pointer and
        // multiplier set below also change the saved records.
        const std::vector<WeaponDataPtr> saved = YG::YG2::saves.weaponInventory.weapons;
        // While this is set, equipping builds no model and no quick slots, and adding does not
        // refresh the upgrade view. Ten saved records thus cause one rebuild after the loop
        // instead of one for each record.
        loading_ = true;
        for (const WeaponDataPtr& record : saved) {
            if (!record || record->isNull) continue;
            Log::Info(fmt::format("Добавляем оружие: {}", record->weaponId), this);
            Log::Info(fmt::format("Класс WeaponData: {}", record->weaponId), this);
            // weaponId is an index into the catalogue: with five weapons 0 to 4 are valid, and a
            // record with 5 is skipped while the others still load.
            if (record->weaponId < 0 || size_t(record->weaponId) >= all.size()) {
                Log::Error(fmt::format("Invalid weaponId: {0}. Available weapons: {1}", record->weaponId, all.size()), this);
                continue;
            }
            const Weapon* weapon = all[size_t(record->weaponId)].get();
            if (!weapon) {
                Log::Error(fmt::format("Weapon at index {0} is null!", record->weaponId), this);
                continue;
            }
            record->weapon = weapon;
            // The multiplier scales every attack's damage, so zero would make hits harmless and a
            // negative value would turn the damage negative.
            if (record->damageMultiplier <= 0) record->damageMultiplier = 1;
            AddWeapon(record, false);
        }
        loading_ = false;
        if (!weaponInventory.empty()) {
            ShowCurrentModel();
            UpdateQuickSlots();
        }
        // Also true when every saved record was skipped. The hands are then added and saved,
        // provided that handWeapon carries a weapon.
        if (weaponInventory.empty()) {
            Log::Info("Выдано дефолтное оружие", this);
            if (!handWeapon || !handWeapon->weapon) {
                Log::Error("HandWeapon is not properly initialized!", this);
                return;
            }
            AddWeapon(handWeapon, true);
            EquipWeapon(handWeapon, true);
        }
        if (IWeaponUpgrade* upgrade = _weaponUpgrade.Get()) upgrade->UpdateView(false);
    } catch (const std::exception& e) {
        // Without this reset an exception in the loop would leave models and quick slots switched
        // off for good.
        loading_ = false;
        Log::Error(fmt::format("Error in InitializationWeapon: {}", e.what()), this);
    }
}

// ---- inventory ------------------------------------------------------------------------------------

void Combat::AddWeapon(const WeaponDataPtr& weaponData, bool needSave) {
    if (!weaponData) {
        Log::Error("Attempted to equip null weapon data!", this);
        return;
    }
    // Loading skips records marked null, so the mark has to go before the record is saved.
    weaponData->isNull = false;
    weaponInventory.push_back(weaponData);
    // Records that come from the save are passed with false; pushing them again would list them
    // twice.
    if (needSave) {
        YG::YG2::saves.weaponInventory.weapons.push_back(weaponData);
        YG::YG2::SaveProgress();
    }
    EquipWeapon(weaponData, true);
    UpdateQuickSlots();
    if (IWeaponUpgrade* upgrade = _weaponUpgrade.Get(); upgrade && !loading_) upgrade->UpdateView(false);
}

void Combat::EquipWeapon(const WeaponDataPtr& weaponData, bool needSave) {
    if (!weaponData) {
        Log::Error("Attempted to equip null weapon data!", this);
        return;
    }
    // Both checks come before currentWeapon changes, so a refused record leaves the previous
    // weapon equipped.
    if (!weaponData->weapon) {
        Log::Error("Attempted to equip weapon with null weapon reference!", this);
        return;
    }
    currentWeapon = weaponData;
    const Weapon& weapon = *weaponData->weapon;
    Log::Info(fmt::format("Одеваем оружие: {}", foundation::UTF::ReadLanguageDirectory(weapon.weaponName)), this);
    if (Player* p = player.Get()) p->SetCombatState(!weapon.useDefaultIdle);
    if (!loading_) ShowCurrentModel();
    UpdateButton();
    UpdateQuickSlots();
    if (needSave) {
        YG::YG2::saves.weaponInventory.currentWeaponData = weaponData;
        YG::YG2::SaveProgress();
    }
}

void Combat::ShowCurrentModel() {
    engine::Transform* hands = _handsPoint.Get();
    if (!hands || !currentWeapon || !currentWeapon->weapon) return;
    // Going from the last child down keeps the remaining indexes valid even if a destroyed child
    // leaves the list at once. A weapon without a prefab leaves the hands empty.
    for (int i = hands->childCount() - 1; i >= 0; --i) world().Destroy(hands->GetChild(i)->gameObject());
    if (currentWeapon->weapon->weaponPrefab) world().Instantiate(currentWeapon->weapon->weaponPrefab, hands);
}

// Taken by value because a caller may pass an element of weaponInventory itself; a reference to it
// would change or dangle once std::erase shifts the elements.
void Combat::RemoveWeapon(WeaponDataPtr weaponData) {
    std::erase(weaponInventory, weaponData);
    std::erase(YG::YG2::saves.weaponInventory.weapons, weaponData);
    // Only removing the equipped record changes what is in hand. With A, B and C owned and B
    // equipped, removing B equips A and saves that choice.
    if (weaponData && weaponData == currentWeapon) {
        Log::Info("Удаляем оружие которое сейчас одето", this);
        if (!weaponInventory.empty())
            EquipWeapon(weaponInventory.front(), true);
        else
            Log::Error("No weapons available to equip after removal!", this);
    }
    UpdateButton();
    UpdateQuickSlots();
}

void Combat::UpdateButton() {
    if (!currentWeapon) {
        Log::Warning("CurrentWeapon is null in UpdateButton", this);
        return;
    }
    if (!currentWeapon->weapon) {
        Log::Error("CurrentWeapon.weapon is null in UpdateButton", this);
        return;
    }
    const Weapon& weapon = *currentWeapon->weapon;
    if (engine::Text* first = _firstAttackButton_text.Get())
        first->SetText(foundation::UTF::ReadLanguageDirectory(weapon.firstAttack_name));
    else
        Log::Warning("_firstAttackButton_text is null", this);
    if (engine::Text* second = _secondAttackButton_text.Get())
        second->SetText(foundation::UTF::ReadLanguageDirectory(weapon.secondAttack_name));
    else
        Log::Warning("_secondAttackButton_text is null", this);
}

void Combat::UpdateQuickSlots() {
    if (loading_) return;
    engine::Transform* storage = _storage.Get();
    if (!storage) {
        Log::Warning("Storage transform is null", this);
        return;
    }
    for (int i = storage->childCount() - 1; i >= 0; --i) {
        engine::GameObject* old = storage->GetChild(i)->gameObject();
        // Gone at the end of the frame; out of the row (and its layout) at once.
        old->SetActive(false);
        world().Destroy(old);
    }
    // Slots follow the inventory order. A record without a weapon gets no slot, and the records
    // after it are still shown.
    for (size_t i = 0; i < weaponInventory.size(); ++i) {
        const WeaponDataPtr& record = weaponInventory[i];
        if (!record || !record->weapon) {
            Log::Warning(fmt::format("Invalid weapon data at index {0}, skipping...", i), this);
            continue;
        }
        if (!_slotPrefab) {
            Log::Warning("Slot prefab or storage is null", this);
            continue;
        }
        engine::GameObject* slot = world().Instantiate(_slotPrefab, storage);
        if (EquipWeaponView* view = slot ? slot->GetComponent<EquipWeaponView>() : nullptr) view->SetData(record);
    }
}

// ---- fighting -------------------------------------------------------------------------------------

void Combat::FirstAttack() {
    // Comparing with exactly 0 works because ReloadWeapons sets a finished timer to 0 instead of
    // leaving a remainder.
    if (currentWeapon && currentWeapon->currentRealodTime_FirstAttack == 0) Attack(currentWeapon, AttackNumber::First);
}

void Combat::SecondAttack() {
    if (currentWeapon && currentWeapon->currentRealodTime_SecondAttack == 0) Attack(currentWeapon, AttackNumber::Second);
}

void Combat::FootballHit() {
    if (const PlayerController* pc = _playerController.Get(); pc && pc->isParachute) return;
    // The kick is the second attack, so both share one reload timer.
    SecondAttack();
}

// Does not look at the reload timers itself; FirstAttack and SecondAttack do that before they call
// it.
void Combat::Attack(const WeaponDataPtr& weaponData, AttackNumber attackNumber) {
    if (!weaponData || !weaponData->weapon) {
        Log::Error("Invalid weapon data in Attack method", this);
        return;
    }
    // In this mode an attack needs the football button to be visible; with no button assigned none
    // gets through.
    if (onlyFootbal) {
        const engine::GameObject* button = _footballButton.Get();
        if (!button || !button->activeInHierarchy()) return;
    }
    if (const PlayerController* pc = _playerController.Get(); pc && pc->isParachute) return;

    const Weapon& weapon = *weaponData->weapon;
    const std::vector<std::string>* triggers = nullptr;
    std::string_view trigger;
    if (attackNumber == AttackNumber::Second) {
        SetFill(_secondAttackButton, 0);
        // The damage is fixed here, before the hit's delay: 10 with a multiplier of 1.5 gives 15,
        // even if another weapon is equipped before the blow lands.
        StartCoroutine(_Hit(weapon.secondAttack_damage * weaponData->damageMultiplier));
        if (weapon.attackTriggerName) triggers = &weapon.attackTriggerName->secondAttack_TriggerName;
        // A weapon without a trigger table and one with an empty list both end up with the default
        // trigger.
        trigger = triggers ? PickTrigger(*triggers) : Weapon::kDefaultTrigger;
        weaponData->currentRealodTime_SecondAttack = weapon.realodTime_SecondAttack;
        Log::Info(fmt::format("Вторая атака - установлено время перезарядки: {}", weaponData->currentRealodTime_SecondAttack),
                  this);
    } else {
        SetFill(_firstAttackButton, 0);
        StartCoroutine(_Hit(weapon.firstAttack_damage * weaponData->damageMultiplier));
        if (weapon.attackTriggerName) triggers = &weapon.attackTriggerName->firstAttack_TriggerName;
        trigger = triggers ? PickTrigger(*triggers) : Weapon::kDefaultTrigger;
        weaponData->currentRealodTime_FirstAttack = weapon.realodTime_FirstAttack;
    }
    if (Player* p = player.Get())
        if (engine::Animator* animator = p->animator.Get()) animator->SetTrigger(trigger);
}

// Deals a blow directly, with no reload check, button fill or animation.
void Combat::Hit(float damage) { StartCoroutine(_Hit(damage)); }

void Combat::SetStateFootballButton(bool state) {
    if (engine::GameObject* button = _footballButton.Get()) button->SetActive(state);
}

bool Combat::IsOwnCollider(const engine::Transform& colliderTransform) const {
    // Counts everything parented below the player as its own, not just the colliders on the player
    // object.
    return &colliderTransform == transform() || colliderTransform.IsChildOf(transform());
}

engine::Routine Combat::_Hit(float damage) {
    // Position and targets are read after the wait, so the blow lands where the player is by then,
    // and a target that has left the sphere is missed.
    co_await engine::WaitForSeconds(kHitDelay);
    const engine::Vector3 centre = transform()->GetPosition();
    const std::vector<engine::Collider*> found = engine::Physics::OverlapSphere(
        world(), centre, kHitRadius, detectionLayer, engine::QueryTriggerInteraction::Collide);
    // Read after the delay as well: the particle belongs to the weapon equipped when the blow
    // lands, while the damage was set when it began.
    const Weapon* equipped = currentWeapon ? currentWeapon->weapon : nullptr;
    for (engine::Collider* collider : found) {
        // The sphere is centred on the swinging player: its own colliders are never hit.
        if (IsOwnCollider(*collider->transform())) continue;
        engine::GameObject* target = collider->gameObject();
        if (Health* health = target->GetComponent<Health>()) health->HurtDamage(damage, player.Get());
        // One object may carry several of these components, and each of them reacts. A block takes
        // 1 per hit, whatever the weapon's damage.
        for (const auto& component : target->components()) {
            if (auto* ball = dynamic_cast<IBallEntity*>(component.get())) ball->PushBall(centre);
            if (auto* block = dynamic_cast<ILuckyBlock*>(component.get())) block->Damage(1);
        }
        // The particle appears at each foreign collider found, whether or not it could take
        // damage.
        if (equipped && equipped->hitParticle)
            world().Instantiate(equipped->hitParticle, collider->transform()->GetPosition(), engine::math::kIdentity);
    }
    // Outside the loop, so a swing that meets nothing is heard too, and one that meets many plays
    // the sound once.
    if (engine::AudioSource* source = _audioSource.Get()) {
        source->SetPitch(engine::Random::Shared().Range(0.9f, 1.0f));
        source->PlayOneShot(_hitWish);
    }
}

// ---- every frame ----------------------------------------------------------------------------------

void Combat::Update() {
    if (!isInitialized) return;
    // Timers go first so that the button fills show this frame's remaining time.
    ReloadWeapons();
    ReloadButton();
}

void Combat::ReloadWeapons() {
    const float dt = Time().deltaTime;
    auto count = [dt](YG::WeaponData& record) {
        for (float* timer : {&record.currentRealodTime_FirstAttack, &record.currentRealodTime_SecondAttack}) {
            // A timer may be below zero for one frame: 0.01 s less a 0.02 s frame gives -0.01, and
            // the next frame makes it 0. Only then does the attack become available.
            if (*timer > 0)
                *timer -= dt;
            else
                *timer = 0;
        }
    };
    // In this mode just the equipped record reloads. Otherwise all records in the inventory do, so
    // a weapon that was put away goes on reloading.
    if (onlyFootbal) {
        if (currentWeapon) count(*currentWeapon);
        return;
    }
    for (const WeaponDataPtr& record : weaponInventory)
        if (record) count(*record);
}

void Combat::ReloadButton() {
    if (!currentWeapon || !currentWeapon->weapon) return;
    const Weapon& weapon = *currentWeapon->weapon;
    // The fills come from the equipped record's own timers, so after a switch the buttons show the
    // new weapon's reload.
    SetFill(_firstAttackButton, ReloadFill(currentWeapon->currentRealodTime_FirstAttack, weapon.realodTime_FirstAttack));
    SetFill(_secondAttackButton, ReloadFill(currentWeapon->currentRealodTime_SecondAttack, weapon.realodTime_SecondAttack));
}

}  // namespace hub
