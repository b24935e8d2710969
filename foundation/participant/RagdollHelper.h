// RagdollHelper: the physics side of a participant's fall. It switches the bodies of the ragdoll
// between kinematic (following the animation) and free, throws them on a push, and when the
// participant stands up turns and moves its root to where the hips came to rest before the
// stand-up animation plays.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class AudioSource;
class Rigidbody;
class Transform;
}  // namespace engine

namespace zumbrel {

class Player_Zumbrel;

class RagdollHelper : public engine::Behaviour {
public:
    // The humanoid bone the stand-up aligns the root to.
    static constexpr const char* HIPS_BONE = "Hips";
    // Length of the ray down that puts the root back on the ground, metres.
    static constexpr float GROUND_RAY_LENGTH = 10.0f;

    uint32_t _groundLayer = engine::Layers::kAll;
    engine::Ref<Player_Zumbrel> _player;
    engine::AudioClipPtr _hitClip;

    // Takes the bodies of this object and its active children, the root and the animator's hips.
    void Initialize(engine::Transform* parent, engine::Animator* animator);
    // Every body free; the participant is a ragdoll.
    void Enable();
    // Every body kinematic; the participant is no longer a ragdoll.
    void Disable();
    // A push from `originPoint`: what the participant carries drops, the ragdoll goes on, a bot
    // stops chasing, the hit sound plays when the real player is in it, and every body gets an
    // impulse of `forceMagnitude` away from the point.
    void PushPlayer(engine::Vector3 originPoint, float forceMagnitude, bool thisRealPlayerAttack);
    // Turns and moves the root to the resting hips, then plays "ForwardStandUp" or "BackStandUp".
    // `callback` runs when the stand-up animation reports its end.
    void PlayStandingUp(std::function<void()> callback);
    // The hips lie face up.
    bool isFrontUp() const;
    // Called by the end event of the stand-up animations.
    void OnStandingUpAnimationEnded();

    size_t bodyCount() const noexcept { return _rigidbodies.size(); }

    void Awake() override;

private:
    void SetKinematic(bool value);

    std::vector<engine::Ref<engine::Rigidbody>> _rigidbodies;
    engine::Ref<engine::Transform> _parent;
    engine::Ref<engine::Transform> _hipsBone;
    engine::Ref<engine::Animator> _animator;
    std::function<void()> _standingUpCallback;
    engine::Ref<engine::AudioSource> _audioSource;
};

}  // namespace zumbrel
