// WeaponUpgrade: the killer lobby's upgrade screen. It lists the owned weapons that take upgrades,
// shows the selected one's name, level and damage with a 3D preview (on the layer "Render"), and
// spends a box on it: a default box always works below level 3 and works 63 times in 100 from
// level 3 on (a failure costs a level and 1.5 of multiplier, never below level 1 or multiplier 1);
// an advanced box always works. Each change is saved and the lobby's portals follow it at once.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/World.h"
#include "foundation/texts/LanguageDirectory.h"
#include "hub_character/Neighbours.h"
#include "foundation/wallets/ValueType.h"
#include "hub_character/weapons/Combat.h"

namespace engine {
class Animator;
class AudioSource;
class GameObject;
class ParticleSystem;
class Text;
class Transform;
}  // namespace engine

namespace minigames {

class UpgradeSlot;

class WeaponUpgrade : public engine::Behaviour, public hub::IWeaponUpgrade {
public:
    static constexpr float kSureBelowLevel = 3;
    static constexpr float kDefaultChance = 63;
    static constexpr float kLevelMultiplier = 1.5f;
    static constexpr float kRefreshSeconds = 1;
    static constexpr const char* kRenderLayer = "Render";

    inline static engine::Ref<WeaponUpgrade> manager;

    engine::Ref<UpgradeSlot> currentWeapon;
    int selectedSlotId = -1;
    engine::Ref<hub::Combat> combat;
    std::vector<engine::Ref<UpgradeSlot>> upgradeSlots;
    engine::Ref<engine::GameObject> _weaponDisplayPanel;
    engine::Ref<engine::Text> _weaponName, _lvlView, _damageView;
    engine::Ref<engine::Text> _statusUpgradeView;
    foundation::LanguageDirectory _successfullyStatus, _failedStatus;
    engine::Ref<engine::Animator> _statusAnimator;
    engine::Ref<engine::GameObject> _mainDisplayInfo;
    engine::Ref<engine::Transform> _weaponContainer;
    engine::Prefab _upgradeSlotPrefab;  // builds one slot (an UpgradeSlot) under the given parent
    engine::Ref<engine::Transform> _renderPoint;
    engine::Ref<engine::ParticleSystem> _successfullyParticle, _failedParticle;
    std::vector<engine::AudioClipPtr> _upgradeSound;
    engine::Ref<engine::AudioSource> _audioSource;

    // r uniform in [0, 100] (both ends); success when r <= p (p clamped to [0, 100]).
    static bool GetRandomChance(float percentChance);
    static void SelectSlot(int slotId);
    static bool CheckSelected(const UpgradeSlot& slot);

    void UpdateView(bool notHideDisplayWeapon) override;
    void _SelectSlot(int slotId);
    void DefaultWeaponUpgrade();
    void AdvancedWeaponUpgrade();
    // The record of the selected weapon, or none.
    hub::WeaponDataPtr Selected() const;
    // The two outcomes of a spent box, on the selected weapon.
    void CompleteUpgrade();
    void FailUpgrade();

    void Awake() override;
    void OnDestroy() override;

private:
    void Upgrade(foundation::ValueType box, bool advanced);
    void AfterChange();
    void RestartRefresh();
    engine::Routine Refresh();
    void ShowStatus(const foundation::LanguageDirectory& text, engine::Color color);

    engine::RoutineHandle refresh_;
};

}  // namespace minigames
