// BallEntity: the hub's football (its object tagged "BallEntity"). A hit pushes it away from the
// kicker with a lift; a goal or a fall volume sends it back to where it lay when the scene started.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "hub_character/Neighbours.h"

namespace engine {
class Rigidbody;
}

namespace hub {

class BallEntity final : public engine::Behaviour, public IBallEntity {
public:
    static constexpr const char* kTag = "BallEntity";
    static constexpr float kLift = 2;   // N·s upward
    static constexpr float kPush = 15;  // N·s away from the kicker
    static constexpr float kSamePlace = 0.00001f;  // metres: a kick from the ball itself only lifts it

    engine::Ref<engine::Rigidbody> rb;
    engine::Vector3 spawnPoint{0, 0, 0};

    // The impulse a kick from `from` gives a ball at `ball`.
    static engine::Vector3 KickImpulse(engine::Vector3 from, engine::Vector3 ball);

    void PushBall(engine::Vector3 from) override;
    void TeleportToSpawn() override;

    void Start() override;
};

}  // namespace hub
