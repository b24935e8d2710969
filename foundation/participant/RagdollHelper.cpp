/*
 * Switches a participant's body between animation and physics, throws it, and brings it back to
 * its feet. Initialize has to run first, as it gathers the bodies, root, hips and player that the
 * other methods use. PushPlayer adds the impulse to the released bodies; PlayStandingUp later
 * moves the root to where the hips came to rest and starts the animation whose end event runs the
 * callback. The player's `isRagdoll` flag follows the bodies' kinematic state.
 */
#include "foundation/participant/RagdollHelper.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/participant/PlayerState_Zumbrel.h"
#include "foundation/participant/Player_Zumbrel.h"

namespace zumbrel {
namespace {

using engine::Vector3;
namespace math = engine::math;

// The direction when longer than 1e-5, else zero.
Vector3 NormalizedOrZero(const Vector3& v) {
    // Guards against dividing by a length near zero.
    return math::Magnitude(v) < 1e-5f ? Vector3{0, 0, 0} : math::Normalized(v);
}

}  // namespace

void RagdollHelper::Awake() { _audioSource = GetComponent<engine::AudioSource>(); }

void RagdollHelper::Initialize(engine::Transform* parent, engine::Animator* animator) {
    // Emptied first, so that a second call doesn't list a body twice and double its impulse.
    _rigidbodies.clear();
    for (engine::Rigidbody* body : gameObject()->GetComponentsInChildren<engine::Rigidbody>(false))
        _rigidbodies.emplace_back(body);
    _parent = parent;
    _animator = animator;
    _hipsBone = animator ? animator->GetBoneTransform(HIPS_BONE) : nullptr;
    if (!_player && parent) _player = parent->gameObject()->GetComponent<Player_Zumbrel>();
    // The stand-up states end with this event.
    if (animator) {
        // Removes this object's earlier handler, so that a repeated set-up doesn't run the
        // callback twice.
        animator->RemoveEventHandlers(this);
        animator->AddEventHandler(
            "OnStandingUpAnimationEnded", [this](const engine::AnimationEvent&) { OnStandingUpAnimationEnded(); }, this);
    }
}

// Kinematic bodies follow the animated bones; the others are moved by physics. The flag is
// therefore the opposite of `value`.
void RagdollHelper::SetKinematic(bool value) {
    for (auto& body : _rigidbodies)
        if (body) body->SetIsKinematic(value);
    if (Player_Zumbrel* p = _player.Get())
        if (PlayerState_Zumbrel* state = p->playerState.Get()) state->isRagdoll = !value;
}

void RagdollHelper::Enable() { SetKinematic(false); }

void RagdollHelper::Disable() { SetKinematic(true); }

void RagdollHelper::PushPlayer(Vector3 originPoint, float forceMagnitude, bool thisRealPlayerAttack) {
    engine::Log::Info("PUSH!", this);
    Player_Zumbrel* victim = _player.Get();
    if (victim) victim->knockedDown.Invoke();
    const PlayerState_Zumbrel* state = victim ? victim->playerState.Get() : nullptr;
    // Covers direct calls. After Player_Zumbrel::Push the flag is already set, so the fall and its
    // timer aren't started twice.
    if (victim && state && !state->isRagdoll) victim->EnableRagdoll();

    // A push between two bots makes no sound.
    bool realPlayerInvolved = thisRealPlayerAttack || (victim && victim->thisRealPlayer);
    if (realPlayerInvolved && _hitClip)
        if (engine::AudioSource* source = _audioSource.Get()) source->PlayOneShot(_hitClip);

    engine::Transform* root = _parent.Get();
    if (!root) return;
    // From an attacker at (0, 0, 0) to a root at (3, 0, 4) the direction is (0.6, 0, 0.8), so a
    // magnitude of 100 gives each body (60, 0, 80). An attacker exactly at the root gives no
    // impulse.
    Vector3 direction = NormalizedOrZero(root->GetPosition() - originPoint);
    for (auto& body : _rigidbodies)
        if (body) body->AddForce(direction * forceMagnitude, engine::ForceMode::Impulse);
}

// Judged by whether the hips bone's up axis points above the horizontal; without hips the answer
// is false.
bool RagdollHelper::isFrontUp() const {
    const engine::Transform* hips = _hipsBone.Get();
    return hips && glm::dot(hips->Up(), math::kUp) > 0;
}

void RagdollHelper::PlayStandingUp(std::function<void()> callback) {
    engine::Transform* root = _parent.Get();
    engine::Transform* hips = _hipsBone.Get();
    bool frontUp = isFrontUp();
    if (root && hips) {
        // Turn the root to face where the body lies, keeping the hips where they came to rest.
        Vector3 hipsPosition = hips->GetPosition();
        engine::Quaternion hipsRotation = hips->GetRotation();
        // Flattens the hips' up axis onto the ground: (0.6, 0.8, 0) becomes (1, 0, 0), reversed to
        // (-1, 0, 0) when the front is up. A vertical axis leaves zero, and the root then keeps
        // its rotation.
        Vector3 forward = NormalizedOrZero(math::ProjectOnPlane(hips->Up(), math::kUp));
        if (frontUp) forward = -forward;
        if (math::SqrMagnitude(forward) > 0)
            root->SetRotation(math::FromToRotation(root->Forward(), forward) * root->GetRotation());
        // Turning the root carried the hips along, so their world pose is written back.
        hips->SetPositionAndRotation(hipsPosition, hipsRotation);

        // Move the root under the hips and onto the ground.
        hipsPosition = hips->GetPosition();
        Vector3 rootPosition = hipsPosition;
        engine::RaycastHit hit;
        // If the ray finds no ground within its length, the root stays at hip height.
        if (engine::Physics::Raycast(world(), rootPosition, math::kDown, hit, GROUND_RAY_LENGTH, _groundLayer,
                                     engine::QueryTriggerInteraction::Ignore))
            rootPosition.y = hit.point.y;
        root->SetPosition(rootPosition);
        hips->SetPosition(hipsPosition);
    }

    // Stored before the animation starts, so its end event finds this callback; a null one
    // replaces an earlier callback and makes the event do nothing.
    _standingUpCallback = std::move(callback);
    if (engine::Animator* a = _animator.Get(); a && a->runtimeAnimatorController())
        a->Play(frontUp ? "ForwardStandUp" : "BackStandUp");
    if (Player_Zumbrel* p = _player.Get())
        if (PlayerState_Zumbrel* state = p->playerState.Get()) state->isRagdoll = false;
}

void RagdollHelper::OnStandingUpAnimationEnded() {
    if (_standingUpCallback) _standingUpCallback();
}

}  // namespace zumbrel
