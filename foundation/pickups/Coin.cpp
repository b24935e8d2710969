/*
 * Carries a coin from its start to its pick-up. Start finds the player that a killer-mode coin is
 * drawn to, Update moves the coin towards that player, and the trigger callback leads to Action,
 * which pays. The pull itself pays nothing: payment still needs the trigger contact. Resting and
 * canPickup gate both the pull and the payment, so a coin in flight or waiting to come back does
 * neither.
 */
#include "foundation/pickups/Coin.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "foundation/controls/InteractingPlayer.h"
#include "foundation/kit/UISound.h"
#include "foundation/pickups/HideTrigger.h"
#include "foundation/pickups/PhysObject.h"
#include "foundation/targets/TargetRef.h"
#include "foundation/wallets/ValueSystem.h"

namespace foundation {

namespace math = engine::math;

bool Coin::Resting() const {
    const PhysObject* flags = physObject.Get();
    return !physObject || (flags && flags->isSet);
}

void Coin::Start() {
    if (useDestroyTimer) world().Destroy(gameObject(), DESTROY_TIMER_SECONDS);
    if (thisKiller)
        for (InteractingPlayer* p : world().FindObjectsOfType<InteractingPlayer>())
            if (p->thisRealPlayer) {
                playerTransform = p->transform();
                break;
            }
}

void Coin::Update() {
    const engine::Transform* player = playerTransform.Get();
    if (!thisKiller || !canPickup || !player || !Resting()) return;
    const engine::Vector3 toPlayer = player->GetPosition() - transform()->GetPosition();
    const float d = math::Magnitude(toPlayer);
    if (d > attractionDistance) {
        isAttracting = false;
        return;
    }
    isAttracting = true;
    // Speed grows as the gap closes: with the defaults it is 2 m/s at 5 m, and 2 + (5 - 3) * 2 = 6
    // m/s at 3 m.
    currentSpeed = baseSpeed + (attractionDistance - d) * accelerationFactor;
    transform()->SetPosition(transform()->GetPosition() + math::Normalized(toPlayer) * currentSpeed * Time().deltaTime);
}

void Coin::OnTriggerEnter(engine::Collider& other) {
    if (HideTrigger::IsRealPlayer(other)) Action();
}

void Coin::Action() {
    if (!Resting() || !canPickup) return;
    // Cleared before paying, so another contact during the respawn wait is turned away by the
    // check above.
    canPickup = false;
    if (thisKiller)
        if (auto* round = services::FindInScene<IKillerCoinCount>(world())) round->AddKillerCoins(amount);
    ValueSystem::AddBalance(amount, valueType);
    if (UISound* sound = UISound::manager.Get()) sound->PlayGetMoney(false);
    if (_pickupParticle)
        if (engine::GameObject* effect = world().Instantiate(_pickupParticle))
            effect->transform()->SetPosition(transform()->GetPosition());
    if (thisHideAndSeek)
        if (auto* game = services::FindInScene<IHideAndSeekCoinCount>(world())) game->AddHideAndSeekCoins(amount);
    if (destroy) {
        world().Destroy(gameObject());
        return;
    }
    if (engine::GameObject* body = _body.Get()) body->SetActive(false);
    // Until this coroutine sets canPickup again, the coin neither pays nor attracts.
    StartCoroutine(Respawn());
}

engine::Routine Coin::Respawn() {
    co_await engine::WaitForSeconds(RESPAWN_SECONDS);
    canPickup = true;
    if (engine::GameObject* body = _body.Get()) body->SetActive(true);
}

}  // namespace foundation
