// The rider of a moving platform: the hub character standing on it, made a child of the platform
// (keeping its world position) so that it travels exactly with it, and flagged `onPlatform`. Both
// kinds of moving platform carry their rider through it; a platform switched off or destroyed lets
// its rider go.
#pragma once

#include "engine/core/Ref.h"

namespace engine {
class CharacterController;
class Collider;
class Transform;
}  // namespace engine

namespace hub {

class PlayerState;

struct PlatformRide {
    engine::Ref<engine::CharacterController> cc;
    engine::Ref<engine::Transform> playerTransform;  // the character's root
    engine::Ref<PlayerState> _playerState;
    bool isPlayerOnPlatform = false;

    // A collider tagged "Player" steps on `platform`. False (with the warning) when it has no
    // PlayerState.
    bool Board(engine::Collider& other, engine::Transform& platform);
    // The rider leaves: detached from `platform` when still its child, `onPlatform` cleared, the
    // references forgotten.
    void Leave(const engine::Transform& platform);
    void Forget();
};

}  // namespace hub
