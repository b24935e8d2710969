/*
 * Rebuilds the slot list from the combat inventory and spends boxes on the selected record. The
 * selection is held twice: selectedSlotId survives a rebuild, while currentWeapon points at a slot
 * object that the rebuild replaces. A press runs through SelectSlot and _SelectSlot to UpdateView.
 * An upgrade runs through Upgrade to one of two outcomes, which change the record, redraw,
 * schedule a delayed refresh and finish in AfterChange.
 */
#include "minigames/killer/WeaponUpgrade.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "foundation/save/YG2.h"
#include "foundation/texts/UTF.h"
#include "foundation/wallets/ValueSystem.h"
#include "hub_character/weapons/Weapon.h"
#include "minigames/killer/KillerLobby.h"
#include "minigames/killer/UpgradeSlot.h"

namespace minigames {

void WeaponUpgrade::Awake() {
    manager = this;
    if (!_audioSource) _audioSource = GetComponent<engine::AudioSource>();
}

void WeaponUpgrade::OnDestroy() {
    // The test keeps a dying older instance from clearing the reference to a newer one.
    if (manager.Get() == this) manager = nullptr;
}

bool WeaponUpgrade::GetRandomChance(float percentChance) {
    const float p = std::clamp(percentChance, 0.0f, 100.0f);
    // At 63 a roll of 63.0 succeeds and 63.1 fails. At 100 no roll can fail.
    return engine::Random::Shared().Range(0.0f, 100.0f) <= p;
}

void WeaponUpgrade::SelectSlot(int slotId) {
    if (WeaponUpgrade* m = manager.Get()) m->_SelectSlot(slotId);
}

bool WeaponUpgrade::CheckSelected(const UpgradeSlot& slot) {
    const WeaponUpgrade* m = manager.Get();
    return m && m->currentWeapon && m->selectedSlotId == slot.slotId;
}

hub::WeaponDataPtr WeaponUpgrade::Selected() const {
    const UpgradeSlot* slot = currentWeapon.Get();
    return slot ? slot->weaponData : nullptr;
}

// With notHideDisplayWeapon true the panel stays as it is, as both outcomes ask; with false it
// follows the selection.
void WeaponUpgrade::UpdateView(bool notHideDisplayWeapon) {
    upgradeSlots.clear();
    if (engine::Transform* container = _weaponContainer.Get())
        for (engine::Transform* child : container->children()) world().Destroy(child->gameObject());
    // The old slot is on its way out, so the loop below finds the selection again by its id.
    currentWeapon = nullptr;
    int counter = 0;
    if (hub::Combat* c = combat.Get())
        for (const hub::WeaponDataPtr& record : c->weaponInventory) {
            // Skipped records take no number, so a slot's id equals its index in upgradeSlots.
            // With records A (upgradable), B (not) and C (upgradable), A gets 0 and C gets 1.
            if (!record || record->isNull || !record->weapon || !record->weapon->canUpgrade) continue;
            engine::GameObject* go =
                _upgradeSlotPrefab ? world().Instantiate(_upgradeSlotPrefab, _weaponContainer.Get()) : nullptr;
            UpgradeSlot* slot = go ? go->GetComponent<UpgradeSlot>() : nullptr;
            if (!slot) continue;
            slot->SetData(record, counter);
            upgradeSlots.emplace_back(slot);
            if (selectedSlotId == counter) currentWeapon = slot;
            if (engine::GameObject* info = _mainDisplayInfo.Get()) info->SetActive(true);
            ++counter;
        }
    // The marks wait until the loop is done, because CheckSelected needs the currentWeapon found
    // there.
    for (const auto& s : upgradeSlots)
        if (s) s->UpdateSelectionState();
    if (const hub::WeaponDataPtr selected = Selected()) {
        if (auto* t = _weaponName.Get()) t->SetText(foundation::UTF::ReadLanguageDirectory(selected->weapon->weaponName));
        if (auto* t = _lvlView.Get()) t->SetText(std::to_string(selected->currentLvl));
        // A base damage of 10 with a multiplier of 2.5 shows 25.
        if (auto* t = _damageView.Get())
            t->SetText(fmt::format("{}", selected->weapon->firstAttack_damage * selected->damageMultiplier));
    }
    if (!notHideDisplayWeapon)
        if (engine::GameObject* panel = _weaponDisplayPanel.Get()) panel->SetActive(bool(currentWeapon));
}

void WeaponUpgrade::_SelectSlot(int slotId) {
    // The id is in range but its slot object is gone: drop the selection and rebuild the list.
    if (slotId >= 0 && slotId < int(upgradeSlots.size()) && !upgradeSlots[size_t(slotId)]) {
        selectedSlotId = -1;
        currentWeapon = nullptr;
        UpdateView(false);
        return;
    }
    // Cancels the refresh left by an earlier upgrade; both paths below redraw by themselves, and a
    // late one would rebuild the list once more.
    if (refresh_) {
        StopCoroutine(refresh_);
        refresh_ = {};
    }
    // A second press on the selected slot deselects it.
    if (slotId == selectedSlotId) {
        selectedSlotId = -1;
        currentWeapon = nullptr;
        UpdateView(false);
        return;
    }
    // Must be set before UpdateView, which looks the new slot up by this id.
    selectedSlotId = slotId;
    if (engine::Transform* point = _renderPoint.Get())
        for (engine::Transform* child : point->children()) world().Destroy(child->gameObject());
    if (slotId >= 0 && slotId < int(upgradeSlots.size())) {
        currentWeapon = upgradeSlots[size_t(slotId)];
        const hub::WeaponDataPtr selected = Selected();
        const Weapon* weapon = selected ? selected->weapon : nullptr;
        if (weapon && weapon->weaponPrefab && _renderPoint) {
            engine::GameObject* preview = world().Instantiate(weapon->weaponPrefab, _renderPoint.Get());
            // A negative index means the layer was not found, and the preview then keeps the
            // layers of its prefab.
            const int layer = engine::Layers::NameToLayer(kRenderLayer);
            if (preview && layer >= 0) {
                preview->layer = layer;
                for (engine::Transform* child : preview->transform()->children()) child->gameObject()->layer = layer;
            }
        }
    }
    UpdateView(false);
}

void WeaponUpgrade::DefaultWeaponUpgrade() { Upgrade(foundation::ValueType::DefaultUpgradeBox, false); }

void WeaponUpgrade::AdvancedWeaponUpgrade() { Upgrade(foundation::ValueType::AdvancedUpgradeBox, true); }

void WeaponUpgrade::Upgrade(foundation::ValueType box, bool advanced) {
    const hub::WeaponDataPtr selected = Selected();
    // No box is spent without an upgradable selection.
    if (!selected || !selected->weapon || !selected->weapon->canUpgrade) return;
    // From here on the box is spent, whether the upgrade works or not; a refused payment changes
    // nothing.
    if (!foundation::ValueSystem::SubstractionBalance(1, box)) return;
    if (engine::AudioSource* source = _audioSource.Get(); source && !_upgradeSound.empty())
        source->PlayOneShot(_upgradeSound[size_t(engine::Random::Shared().Range(0, int(_upgradeSound.size())))]);
    // Reads as (advanced or below level 3) ? 100 : 63. A default box at level 2 gets 100, at level
    // 3 it gets 63.
    const float p = advanced || float(selected->currentLvl) < kSureBelowLevel ? 100 : kDefaultChance;
    if (GetRandomChance(p)) CompleteUpgrade();
    else FailUpgrade();
}

void WeaponUpgrade::ShowStatus(const foundation::LanguageDirectory& text, engine::Color color) {
    if (engine::Text* t = _statusUpgradeView.Get()) {
        t->color = color;
        t->SetText(foundation::UTF::ReadLanguageDirectory(text));
    }
    if (engine::Animator* a = _statusAnimator.Get()) a->SetTrigger("Show");
}

// Needs a live selection, as the record is used without a test; Upgrade has checked it by then.
// The record changes before UpdateView so that the redrawn texts show the new values: level 2 with
// multiplier 2.5 becomes level 3 with 4.0.
void WeaponUpgrade::CompleteUpgrade() {
    for (auto* p : {_successfullyParticle.Get(), _failedParticle.Get()})
        if (p) p->Clear();
    const hub::WeaponDataPtr w = Selected();
    w->currentLvl += 1;
    w->damageMultiplier += kLevelMultiplier;
    if (auto* p = _successfullyParticle.Get()) p->Play();
    ShowStatus(_successfullyStatus, {0, 1, 0, 1});
    UpdateView(true);
    RestartRefresh();
    AfterChange();
}

// Needs a live selection, like CompleteUpgrade.
void WeaponUpgrade::FailUpgrade() {
    for (auto* p : {_successfullyParticle.Get(), _failedParticle.Get()})
        if (p) p->Clear();
    if (auto* p = _failedParticle.Get()) p->Play();
    ShowStatus(_failedStatus, {1, 0, 0, 1});
    const hub::WeaponDataPtr w = Selected();
    // At level 1 there is nothing to lose, and the multiplier stays too.
    if (w->currentLvl < 2) {
        w->currentLvl = 1;
    } else {
        w->currentLvl -= 1;
        // From level 3, a multiplier of 4.0 falls to 2.5; one of 2.0 would reach 0.5 and is raised
        // to 1.
        w->damageMultiplier = std::max(1.0f, w->damageMultiplier - kLevelMultiplier);
    }
    UpdateView(true);
    RestartRefresh();
    // Has to follow UpdateView, which switches this info on for the slots it builds. It stays
    // hidden until the delayed refresh runs.
    if (engine::GameObject* info = _mainDisplayInfo.Get()) info->SetActive(false);
    AfterChange();
}

// Runs after the record has changed, so the buttons, the save and the portals, which depend on the
// weapon's level, pick up the new values.
void WeaponUpgrade::AfterChange() {
    if (hub::Combat* c = hub::Combat::manager.Get()) {
        c->UpdateButton();
        c->UpdateQuickSlots();
    }
    YG::YG2::SaveProgress();
    if (KillerLobby* lobby = KillerLobby::manager.Get()) lobby->UpdatePortalView();
}

// Upgrades in quick succession leave one pending refresh, counted from the last of them.
void WeaponUpgrade::RestartRefresh() {
    if (refresh_) StopCoroutine(refresh_);
    refresh_ = StartCoroutine(Refresh());
}

engine::Routine WeaponUpgrade::Refresh() {
    co_await engine::WaitForSeconds(kRefreshSeconds);
    // Cleared first, so that later code does not try to stop a routine that has already run its
    // course.
    refresh_ = {};
    UpdateView(false);
}

}  // namespace minigames
