/*
 * Holds the ball's start position and moves its physics body by kicks and resets. Start must run
 * first: without the body a kick does nothing, and the reset point is read there.
 */
#include "hub_world/play/BallEntity.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

namespace hub {

void BallEntity::Start() {
    rb = GetComponent<engine::Rigidbody>();
    spawnPoint = transform()->GetPosition();
}

engine::Vector3 BallEntity::KickImpulse(engine::Vector3 from, engine::Vector3 ball) {
    const engine::Vector3 away = ball - from;
    const float gap = engine::math::Magnitude(away);
    // Below kSamePlace the division is skipped. Otherwise a kick from the origin at a ball at (3,
    // 0, 4) has gap 5, direction (0.6, 0, 0.8) and impulse (9, 2, 12).
    const engine::Vector3 direction = gap < kSamePlace ? engine::Vector3{0, 0, 0} : away / gap;
    return engine::math::kUp * kLift + direction * kPush;
}

void BallEntity::PushBall(engine::Vector3 from) {
    if (engine::Rigidbody* body = rb.Get())
        body->AddForce(KickImpulse(from, transform()->GetPosition()), engine::ForceMode::Impulse);
}

void BallEntity::TeleportToSpawn() {
    if (engine::Rigidbody* body = rb.Get()) {
        // Without clearing both speeds the ball would carry its old motion on from the spawn
        // point.
        body->SetVelocity({0, 0, 0});
        body->SetAngularVelocity({0, 0, 0});
    }
    transform()->SetPosition(spawnPoint);
}

}  // namespace hub
