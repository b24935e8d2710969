/*
 * Turns a trigger contact into a catch: the touched collider is resolved to its character, the
 * catch is made, and HSCore is then asked to pay the seeker.
 */
#include "minigames/hide_and_seek/PlayerSeeker.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "foundation/save/YG2.h"
#include "hub_character/Player.h"
#include "minigames/hide_and_seek/HSCore.h"

namespace minigames {

hub::Player* PlayerSeeker::CharacterOf(const engine::Collider& collider) {
    if (!collider.CompareTag("Player")) return nullptr;
    return collider.gameObject()->GetComponentInParent<hub::Player>();
}

void PlayerSeeker::Awake() { _player = GetComponent<hub::Player>(); }

void PlayerSeeker::OnTriggerEnter(engine::Collider& other) {
    hub::Player* seeker = _player.Get();
    if (!seeker || !seeker->isSeeker) return;
    hub::Player* hider = CharacterOf(other);
    // A seeker can touch its own colliders, and a caught hider must not pay twice.
    if (!hider || hider == seeker || hider->isCaptured) return;
    // A named local, so the hold lasts until the method returns and covers both calls.
    YG::YG2::SaveHold together;  // the catch's coins and a game's end reach the device as one write
    engine::Log::Info(fmt::format("[HS] {} caught {}", seeker->name(), hider->name()), this);
    hider->Caught();
    if (HSCore* game = HSCore::manager.Get()) game->PaySeekerCatch(*seeker);
}

}  // namespace minigames
