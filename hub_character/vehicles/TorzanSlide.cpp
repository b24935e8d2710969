/*
 * Moves the character along a zip line in two phases, driven by two flags that Update reads.
 * StartSliding sets the first flag and a reduced speed, and Update pulls the character until it is
 * close to the hanging point. It then sets the second flag and starts a coroutine that raises the
 * speed. StopSliding may come in either phase: it clears both flags and starts another coroutine
 * that brings the rotation upright again.
 */
#include "hub_character/vehicles/TorzanSlide.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CharacterController.h"
#include "hub_character/ControllerManager.h"
#include "hub_character/Player.h"
#include "hub_character/PlayerController.h"

namespace hub {

namespace math = engine::math;

void TorzanSlide::Awake() {
    controller = GetComponent<engine::CharacterController>();
    player = GetComponent<Player>();
    playerController_ = GetComponent<PlayerController>();
    controllerManager_ = GetComponent<ControllerManager>();
    initialYRotation = math::EulerAngles(transform()->GetRotation()).y;
}

void TorzanSlide::StartSliding(engine::Vector3 direction, float force, engine::Vector3 center) {
    if (ControllerManager* manager = controllerManager_.Get()) manager->SetControllerType(ControllerType::Default);
    slideDirection = math::Normalized(direction);
    isAligningToCenter = true;
    initialSlideForce = force;
    targetCenterPosition = center;
    slideForce = force * START_SPEED_SHARE;
    // A straightening left from an earlier ride would keep writing the rotation and work against
    // Lean.
    if (straighten_) {
        StopCoroutine(straighten_);
        straighten_ = {};
    }
    if (Player* p = player.Get())
        if (engine::Animator* a = p->animator.Get()) a->Play("Torzan");
    if (engine::GameObject* handle = _slideHandle.Get()) handle->SetActive(true);
}

void TorzanSlide::Update() {
    engine::CharacterController* capsule = controller.Get();
    if (!capsule) return;
    const float dt = Time().deltaTime;
    if (isAligningToCenter) {
        const engine::Vector3 d = targetCenterPosition - transform()->GetPosition();
        if (math::Magnitude(d) < centerThreshold) {
            isSliding = true;
            isAligningToCenter = false;
            if (ramp_) StopCoroutine(ramp_);
            ramp_ = StartCoroutine(Ramp());
            return;
        }
        const engine::Vector3 step =
            slideDirection * slideForce * PULL_SLIDE_SHARE * dt + math::Normalized(d) * moveToCenterSpeed * dt;
        // The step is cut to the remaining distance so that a slow frame does not overshoot. At 20
        // m/s a 0.1 s frame would cover 2 m, although only 1 m may be left.
        capsule->Move(math::Magnitude(d) < math::Magnitude(step) ? d : step);
        Lean(dt);
    } else if (isSliding) {
        capsule->Move(slideDirection * slideForce * dt);
        Lean(dt);
    }
}

void TorzanSlide::Lean(float dt) {
    // An upright character facing along the line gets a pitch of 30 degrees and no roll; with the
    // line running to its right, no pitch and a roll of -30.
    const float pitch = glm::dot(slideDirection, transform()->Forward()) * maxTiltAngle;
    const float roll = -glm::dot(slideDirection, transform()->Right()) * maxTiltAngle;
    targetTilt = math::Euler(pitch, initialYRotation, roll);
    transform()->SetRotation(math::Slerp(transform()->GetRotation(), targetTilt, tiltSpeed * dt));
}

engine::Routine TorzanSlide::Ramp() {
    // With a full speed of 5 the ramp starts at 1.5, passes about 3.25 after 0.25 s and ends at
    // exactly 5 through the assignment after the loop.
    const float from = slideForce;
    float elapsed = 0;
    while (elapsed < RAMP_SECONDS) {
        elapsed += Time().deltaTime;
        slideForce = math::Lerp(from, initialSlideForce, elapsed / RAMP_SECONDS);
        co_await engine::NextFrame();
    }
    slideForce = initialSlideForce;
    ramp_ = {};
}

void TorzanSlide::StopSliding() {
    isAligningToCenter = false;
    isSliding = false;
    if (ramp_) {
        StopCoroutine(ramp_);
        ramp_ = {};
    }
    if (PlayerController* walking = playerController_.Get()) walking->SetJump(EXIT_JUMP_FORCE, false);
    if (engine::GameObject* handle = _slideHandle.Get()) handle->SetActive(false);
    if (straighten_) StopCoroutine(straighten_);
    straighten_ = StartCoroutine(Straighten());
}

engine::Routine TorzanSlide::Straighten() {
    // Both ends are fixed before the loop, so the turn takes the same time whatever the lean was.
    const engine::Quaternion from = transform()->GetRotation();
    const engine::Quaternion to = math::Euler(0, initialYRotation, 0);
    float elapsed = 0;
    while (elapsed < STRAIGHTEN_SECONDS) {
        elapsed += Time().deltaTime;
        transform()->SetRotation(math::Slerp(from, to, math::Clamp01(elapsed / STRAIGHTEN_SECONDS)));
        co_await engine::NextFrame();
    }
    transform()->SetRotation(to);
    straighten_ = {};
}

}  // namespace hub
