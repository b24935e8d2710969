/*
 * Splits a melee attack into two halves joined by the animation: Attack only sets the animator
 * trigger, and AttackAction does the pushing when the swing's event arrives. Awake registers that
 * event handler and fills the layer mask and button id which AttackAction and Update read later. A
 * swing whose animation never reaches the event therefore hits nobody. OnDestroy takes the handler
 * off again.
 */
#include "zumbrel_mode/combat/Combat_Zumbrel.h"

#include <array>
#include <span>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "foundation/participant/Player_Zumbrel.h"
#include "zumbrel_mode/creatures/Carry.h"

namespace zumbrel {
namespace {

const int kAttackTrigger = engine::Animator::StringToHash("Attack");
constexpr size_t kMaxHits = 64;  // colliders one hit looks at

}  // namespace

uint32_t Combat_Zumbrel::ParticipantsMask() { return engine::Layers::GetMask({kPlayerLayer, kRealPlayerLayer}); }

void Combat_Zumbrel::Awake() {
    if (!player) player = GetComponent<Player_Zumbrel>();
    if (!_audioSource) _audioSource = GetComponent<engine::AudioSource>();
    attackButton_ = engine::Input::Button(kAttackButton);
    playerMask_ = ParticipantsMask();
    if (Player_Zumbrel* p = player.Get()) {
        // A combat already set on the participant is kept.
        if (!p->combat) p->combat = this;
        if (auto* animator = p->GetComponent<engine::Animator>()) {
            // The handler looks the component up through a Ref at each event, so an event arriving
            // after it is gone does nothing. The `this` given last is the key by which OnDestroy
            // removes the handler.
            engine::Ref<Combat_Zumbrel> self = this;
            animator->AddEventHandler(
                kHitEvent, [self](const engine::AnimationEvent&) {
                    if (Combat_Zumbrel* c = self.Get()) c->AttackAction();
                },
                this);
        }
    }
}

void Combat_Zumbrel::OnDestroy() {
    if (Player_Zumbrel* p = player.Get())
        if (auto* animator = p->GetComponent<engine::Animator>()) animator->RemoveEventHandlers(this);
}

void Combat_Zumbrel::Update() {
    // The on-screen attack button (or its key) swings while it is shown.
    const Player_Zumbrel* p = player.Get();
    // Bots carry this component too; without this test their copies would also answer the player's
    // button.
    if (!p || !p->thisRealPlayer) return;
    const engine::GameObject* button = _buttonAttack.Get();
    if (button && button->activeInHierarchy() && world().GetSystem<engine::Input>().GetButtonDown(attackButton_))
        Attack();
}

bool Combat_Zumbrel::Carrying() const {
    const Player_Zumbrel* p = player.Get();
    const Carry* hands = p ? p->GetComponent<Carry>() : nullptr;
    return hands && hands->IsCarrying();
}

void Combat_Zumbrel::Attack() {
    // Asked only when the swing starts; AttackAction does not ask again.
    if (Carrying()) return;
    if (Player_Zumbrel* p = player.Get())
        if (engine::Animator* animator = p->animator.Get()) animator->SetTrigger(kAttackTrigger);
}

void Combat_Zumbrel::AttackAction() {
    Player_Zumbrel* attacker = player.Get();
    if (!attacker) return;
    engine::Vector3 at = attacker->transform()->GetPosition();
    // Colliders beyond the 64 slots are not looked at. The attacker's own collider can be among
    // those found, which is why the loop below leaves him out.
    std::array<engine::Collider*, kMaxHits> found{};
    int count = engine::Physics::OverlapSphereNonAlloc(world(), at, ATTACK_RADIUS, std::span(found), playerMask_);
    // Plays at every hit moment, whether or not anyone is in reach.
    if (engine::AudioSource* source = _audioSource.Get(); source && _whooshClip) source->PlayOneShot(_whooshClip);

    // Collect first: a push switches colliders off, which must not disturb the walk.
    std::array<engine::Ref<Player_Zumbrel>, kMaxHits> victims{};
    // Grows by at most one per collider found, so it cannot pass the end of `victims`. The entries
    // are Refs, so a participant destroyed by an earlier push is skipped.
    size_t victimCount = 0;
    for (int i = 0; i < count; ++i) {
        engine::Collider* collider = found[size_t(i)];
        Player_Zumbrel* victim = collider ? collider->GetComponent<Player_Zumbrel>() : nullptr;
        if (victim && victim != attacker) victims[victimCount++] = victim;
    }
    // A participant already down ignores the push, so one found through several colliders falls once.
    for (size_t i = 0; i < victimCount; ++i)
        if (Player_Zumbrel* victim = victims[i].Get()) victim->Push(at, PUSH_FORCE, attacker->thisRealPlayer);
}

void Combat_Zumbrel::ShowButtonAttack(bool state) {
    engine::Log::Info("Active attack buton", this);
    if (engine::GameObject* button = _buttonAttack.Get()) button->SetActive(state);
}

}  // namespace zumbrel
