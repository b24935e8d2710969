/*
 * Swings a bot's weapon along two paths that meet in SwingOnce. A loop started with the component
 * waits a random delay, looks for another active participant within attackRadius and then swings
 * by chance; StartAttack, called by the bot's brain at the end of a chase, swings without delay or
 * chance. Either way the weapon object is visible only around the attack.
 */
#include "zumbrel_mode/combat/CombatNPC_Holder.h"

#include <array>
#include <span>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "foundation/participant/Player_Zumbrel.h"
#include "zumbrel_mode/combat/Combat_Zumbrel.h"

namespace zumbrel {

void CombatNPC_Holder::Awake() {
    if (!_player) _player = GetComponent<Player_Zumbrel>();
    if (playerLayerMask == 0) playerLayerMask = Combat_Zumbrel::ParticipantsMask();
}

void CombatNPC_Holder::Start() { StartCoroutine(AttackLoop()); }

void CombatNPC_Holder::SetNewDelayRange(float newMin, float newMax) {
    // A wait already under way keeps its length; the new range applies from the next draw.
    minDelay = newMin;
    maxDelay = newMax;
}

bool CombatNPC_Holder::HasOtherPlayersNearby() const {
    const Player_Zumbrel* self = _player.Get();
    if (!self) return false;
    std::array<engine::Collider*, 32> found{};
    int count = engine::Physics::OverlapSphereNonAlloc(world(), self->transform()->GetPosition(), attackRadius,
                                                       std::span(found), playerLayerMask);
    for (int i = 0; i < count; ++i) {
        const Player_Zumbrel* other = found[size_t(i)] ? found[size_t(i)]->GetComponent<Player_Zumbrel>() : nullptr;
        // The sphere is centred on the bot, so its own collider can be among the hits and must not
        // count.
        if (other && other != self && other->gameObject()->activeInHierarchy()) return true;
    }
    return false;
}

void CombatNPC_Holder::StartAttack() {
    engine::Log::Info("Удаляем без таймера", this);
    StartCoroutine(SwingOnce());
}

engine::Routine CombatNPC_Holder::AttackLoop() {
    for (;;) {
        co_await engine::WaitForSeconds(engine::Random::Shared().Range(minDelay, maxDelay));
        // Chance is drawn only when somebody is near. Awaiting the swing means the next delay
        // begins after the weapon is hidden.
        if (HasOtherPlayersNearby() && engine::Random::Shared().Value() <= ATTACK_CHANCE) co_await SwingOnce();
    }
}

engine::Routine CombatNPC_Holder::SwingOnce() {
    if (engine::GameObject* weapon = _weapon.Get()) weapon->SetActive(true);
    if (Player_Zumbrel* p = _player.Get())
        if (Combat_Zumbrel* combat = p->combat.Get()) combat->Attack();
    co_await engine::WaitForSeconds(WEAPON_SHOW_SECONDS);
    if (engine::GameObject* weapon = _weapon.Get()) weapon->SetActive(false);
}

}  // namespace zumbrel
