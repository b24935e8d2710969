/*
 * Ties a rider to a platform and releases it again. Board resolves the collider to a PlayerState
 * in its parents, keeps references to it and reparents its transform; Leave reads those references
 * to undo this, so Forget has to come last.
 */
#include "hub_world/props/PlatformRide.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "hub_character/PlayerState.h"

namespace hub {

bool PlatformRide::Board(engine::Collider& other, engine::Transform& platform) {
    PlayerState* state = other.gameObject()->GetComponentInParent<PlayerState>(true);
    // Checked before any field is written, so a failed Board leaves the earlier rider data as it
    // was.
    if (!state) {
        engine::Log::Warning("PlayerState component not found on player!");
        return false;
    }
    cc = other.gameObject()->GetComponentInParent<engine::CharacterController>(true);
    _playerState = state;
    playerTransform = state->transform();
    isPlayerOnPlatform = true;
    state->onPlatform = true;
    state->transform()->SetParent(&platform, true);
    return true;
}

void PlatformRide::Leave(const engine::Transform& platform) {
    // The parent is compared first so that a rider which has since been attached elsewhere is not
    // torn off its new parent.
    if (engine::Transform* rider = playerTransform.Get(); rider && rider->GetParent() == &platform)
        rider->SetParent(nullptr, true);
    if (PlayerState* state = _playerState.Get()) state->onPlatform = false;
    Forget();
}

void PlatformRide::Forget() {
    cc = {};
    playerTransform = {};
    _playerState = {};
    isPlayerOnPlatform = false;
}

}  // namespace hub
