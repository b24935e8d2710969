/*
 * Runs a secret from touch to effect. OnTriggerEnter filters the touch and calls PickUp, which
 * hands the secret to the ad service; CompletePickUp is the second half, called from outside once
 * the reward is earned. The subclasses supply only the effect, and SecretMeme also a condition for
 * being offered.
 */
#include "zumbrel_mode/secrets/Secret.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "foundation/participant/Player_Zumbrel.h"
#include "foundation/save/YG2.h"
#include "zumbrel_mode/base/Base_Zumbrel.h"
#include "zumbrel_mode/base/ZumbrelPoint.h"
#include "zumbrel_mode/progression/WorldEventManager.h"
#include "zumbrel_mode/stands/BuyZumbrel.h"

namespace zumbrel {

void Secret::OnTriggerEnter(engine::Collider& other) {
    if (isPickedUp || other.gameObject()->tag != "Player") return;
    // Only the player's own collider: a creature or item he carries does not count.
    const auto* player = other.gameObject()->GetComponent<Player_Zumbrel>();
    if (!player || !player->thisRealPlayer) return;
    // Asked before the flag is set, so a refused secret can be touched again later.
    if (!CanPickUp()) return;
    // Set before the ad is requested, so that touching the secret again meanwhile does not ask for
    // a second one.
    isPickedUp = true;
    PickUp();
}

void Secret::PickUp() {
    auto* ads = services::FindInScene<services::IRewardedAd>(world());
    if (!ads) {
        engine::Log::Error("[Secret] The scene has no rewarded-ad service; the secret is not offered", this);
        return;
    }
    // The service must know which secret to complete before the ad starts, since the show call
    // carries only the reward id.
    ads->SetSecret(this);
    ads->MyRewardAdvShow(kRewardId);
}

void Secret::CompletePickUp() {
    // A secret at height 1.5 shows its effect at 3.5. The effect is its own object with its own
    // timer, so it outlasts the secret destroyed below.
    const engine::Vector3 at = transform()->GetPosition() + engine::Vector3{0, kEffectHeight, 0};
    if (visualEffect)
        if (engine::GameObject* effect = world().Instantiate(visualEffect, at, engine::Quaternion{1, 0, 0, 0}))
            world().Destroy(effect, kEffectSeconds);
    ApplySecretEffect();
    YG::YG2::MetricaSend("pickup_event");
    world().Destroy(gameObject());
}

bool SecretMeme::CanPickUp() {
    Base_Zumbrel* base = BuyZumbrel::RealPlayerBase();
    // A full base shows its notice; no ad is asked for a creature that has nowhere to go.
    return base && base->GetFreeZumbrelPoint();
}

void SecretMeme::ApplySecretEffect() {
    Base_Zumbrel* base = BuyZumbrel::RealPlayerBase();
    // Looked up again rather than remembered from CanPickUp: the base may have filled up while the
    // ad was showing.
    ZumbrelPoint* point = base ? base->GetFreeZumbrelPoint() : nullptr;
    if (!point || !zumbrel) {
        engine::Log::Warning(point ? "[Secret] The creature secret has no creature" : "[Secret] No free slot: nothing is given",
                             this);
        return;
    }
    base->PlaceOn(*point, zumbrel);
}

namespace {
void RequestEvent(YG::WorldEventType type, const engine::Behaviour* from) {
    // Passing true for `needSave` lets the request queue behind a different running event instead
    // of being dropped.
    if (WorldEventManager* events = WorldEventManager::instance.Get())
        events->SetEvent(type, true);
    else
        engine::Log::Error("[Secret] The scene has no world events", from);
}
}  // namespace

void SecretBloodmon::ApplySecretEffect() { RequestEvent(YG::WorldEventType::Bloodmire, this); }
void SecretRainbow::ApplySecretEffect() { RequestEvent(YG::WorldEventType::Rainbow, this); }

}  // namespace zumbrel
