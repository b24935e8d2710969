/*
 * Drops coins around its object on a timer. Each round casts a random downward ray at the ground
 * layer, creates a coin at the object's own position and sends it to just above the point hit.
 */
#include "hub_world/training/RaycastShooter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "foundation/pickups/Coin.h"
#include "foundation/pickups/PhysObject.h"
#include "hub_character/ParabolicMovement.h"

namespace hub {

void RaycastShooter::Start() { StartCoroutine(ShootLoop()); }

engine::Vector3 RaycastShooter::GetRandomDirection() {
    engine::Random& random = engine::Random::Shared();
    // Down is fixed at -1 and the sides stay within 1, so the length is at least 1 and the widest
    // lean from straight down is about 55 degrees, at a corner such as (1, -1, 1).
    const engine::Vector3 d{random.Range(-1.0f, 1.0f), -1, random.Range(-1.0f, 1.0f)};
    const float length = engine::math::Magnitude(d);
    return length > 0.00001f ? d / length : engine::Vector3{0, 0, 0};
}

bool RaycastShooter::Shoot() {
    const engine::Vector3 from = transform()->GetPosition();
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(world(), from, GetRandomDirection(), hit, engine::Physics::kInfinity, groundLayer)) {
        engine::Log::Info("Луч не попал в землю.", this);
        return false;
    }
    engine::Log::Info("Спавн монеты", this);
    // True means the ray hit ground, even when no coin comes of it.
    if (!coinPrefab) return true;
    engine::GameObject* go = world().Instantiate(coinPrefab, from, engine::math::kIdentity);
    foundation::Coin* coin = go ? go->GetComponentInChildren<foundation::Coin>() : nullptr;
    if (!coin) return true;
    coin->amount = kCoinAmount;
    ParabolicMovement::MoveObject(coin->physObject.Get(), from, hit.point + engine::Vector3{0, kLandingRaise, 0}, true,
                                  false);
    return true;
}

engine::Routine RaycastShooter::ShootLoop() {
    while (true) {
        // The result is ignored: a miss waits the full interval like a hit.
        Shoot();
        co_await engine::WaitForSeconds(shootInterval);
    }
}

}  // namespace hub
