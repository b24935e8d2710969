/*
 * Puts creatures into a participant's hands and takes them out again. SetStealZumbrel does both:
 * it tells the creature through Steal, which updates its slot, and then sets the walking speed,
 * the prompt and the animator flag to match. Update compares isCarry with the creature reference
 * to notice a creature that vanished, and Forget empties the hands without calling Steal.
 */
#include "zumbrel_mode/creatures/Carry.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "foundation/participant/Player_Zumbrel.h"
#include "zumbrel_mode/creatures/ZumbrelInWorld.h"
#include "zumbrel_mode/items/Inventory.h"
#include "zumbrel_mode/kit/InteractionManager_Zumbrel.h"

namespace zumbrel {
namespace {

const int kIsCarry = engine::Animator::StringToHash("isCarry");

}  // namespace

bool Carry::IsCarrying() const { return isCarry && stealZumbrelInWorld.IsAlive(); }

void Carry::Awake() {
    _player = GetComponent<Player_Zumbrel>();
    if (Player_Zumbrel* player = _player.Get()) {
        engine::Ref<Carry> self = this;
        // The handler keeps a Ref instead of a bare this, so a push that arrives after this
        // component is gone finds nothing to act on.
        knockedDown_ = player->knockedDown.Subscribe([self] {
            if (Carry* carry = self.Get(); carry && carry->IsCarrying()) carry->SetStealZumbrel(nullptr);
        });
    }
}

void Carry::OnDestroy() {
    if (Player_Zumbrel* player = _player.Get(); player && knockedDown_) player->knockedDown.Unsubscribe(knockedDown_);
}

void Carry::Update() {
    // The held creature was destroyed by something else: the hands are free again.
    if (isCarry && !stealZumbrelInWorld) {
        isCarry = false;
        ApplyCarryLook(false);
    }
}

void Carry::SetStealZumbrel(ZumbrelInWorld* creature) {
    ZumbrelInWorld* held = stealZumbrelInWorld.Get();
    if (IsCarrying() && creature && creature != held) return;
    // Must run while the old creature is still known: Steal(false) is what returns a slotted
    // creature to its slot. Passing the creature already held therefore puts it down and takes it
    // again.
    if (held) held->Steal(false);

    stealZumbrelInWorld = creature;
    isCarry = creature != nullptr;
    ApplyCarryLook(isCarry);
    if (!creature) return;

    // The real player puts the hand-held item away to take the creature.
    if (Player_Zumbrel* player = _player.Get(); player && player->thisRealPlayer)
        if (Inventory* inventory = Inventory::instance.Get()) inventory->DeselectItem();
    creature->Steal(true);
    engine::Transform* hand = _handPoint.Get() ? _handPoint.Get() : transform();
    creature->transform()->SetParent(hand, true);
    // Set after the new parent, so that a zero offset means the hand itself, or the participant's
    // origin when there is no hand point.
    creature->transform()->SetLocalPositionAndRotation(engine::Vector3{0, 0, 0}, engine::Quaternion{1, 0, 0, 0});
}

void Carry::Forget() {
    stealZumbrelInWorld.Reset();
    if (!isCarry) return;
    isCarry = false;
    ApplyCarryLook(false);
}

void Carry::ApplyCarryLook(bool carrying) {
    Player_Zumbrel* player = _player.Get();
    if (!player) return;
    player->SetSlowSpeed(carrying);
    // The real player's prompt stays hidden while the hands are full.
    if (player->thisRealPlayer)
        if (InteractionManager_Zumbrel* prompt = InteractionManager_Zumbrel::instance.Get()) prompt->SetStateHud(!carrying);
    if (engine::Animator* animator = player->animator.Get()) animator->SetBool(kIsCarry, carrying);
}

}  // namespace zumbrel
