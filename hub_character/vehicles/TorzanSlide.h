// TorzanSlide: the real player's ride on a zip line. Started at the line's start (TorzanEnterTrigger),
// it switches to walking, hangs the character's animator in its "Torzan" pose and shows the handle;
// the character is pulled to the hanging point below the start at 20 m/s, then slides along the
// line at 30 % of the line's speed, reaching the full speed over 0.5 s, leaning into the motion.
// At the end trigger (or on a jump) it drops off with a small jump and straightens up over 0.5 s.
// While it slides the walking controller applies no gravity and no move of its own.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class CharacterController;
class GameObject;
}  // namespace engine

namespace hub {

class ControllerManager;
class Player;
class PlayerController;

class TorzanSlide : public engine::Behaviour {
public:
    static constexpr float START_SPEED_SHARE = 0.3f;  // of the line's speed when the slide begins
    static constexpr float RAMP_SECONDS = 0.5f;
    static constexpr float STRAIGHTEN_SECONDS = 0.5f;
    static constexpr float EXIT_JUMP_FORCE = 10;
    static constexpr float PULL_SLIDE_SHARE = 0.5f;  // of the slide speed carried along while pulled

    float tiltSpeed = 5;
    float maxTiltAngle = 30;       // degrees
    float moveToCenterSpeed = 20;  // m/s
    float centerThreshold = 0.5f;  // metres from the hanging point at which the slide begins
    engine::Ref<engine::GameObject> _slideHandle;  // the handle shown while on the line

    // ---- state --------------------------------------------------------------------------------
    bool isSliding = false;
    bool isAligningToCenter = false;
    engine::Vector3 slideDirection{0, 0, 1};  // unit, start to end
    float slideForce = 0;                     // current speed, m/s
    float initialSlideForce = 0;              // the line's full speed
    float initialYRotation = 0;               // the character's yaw when it was created, degrees
    engine::Quaternion targetTilt{1, 0, 0, 0};
    engine::Vector3 targetCenterPosition{0, 0, 0};

    void StartSliding(engine::Vector3 direction, float force, engine::Vector3 center);
    void StopSliding();

    void Awake() override;
    void Update() override;

private:
    void Lean(float dt);
    engine::Routine Ramp();
    engine::Routine Straighten();

    engine::Ref<engine::CharacterController> controller;
    engine::Ref<Player> player;
    engine::Ref<PlayerController> playerController_;
    engine::Ref<ControllerManager> controllerManager_;
    engine::RoutineHandle ramp_, straighten_;
};

}  // namespace hub
