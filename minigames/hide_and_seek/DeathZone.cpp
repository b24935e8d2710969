/*
 * Tells the real hider's character when it leaves or re-enters the zone; one helper filters out
 * bots and seekers for both triggers.
 */
#include "minigames/hide_and_seek/DeathZone.h"

#include "hub_character/Player.h"
#include "minigames/hide_and_seek/HSCore.h"
#include "minigames/hide_and_seek/PlayerSeeker.h"

namespace minigames {

namespace {
hub::Player* RealHider(const engine::Collider& other) {
    hub::Player* p = PlayerSeeker::CharacterOf(other);
    return p && p->thisRealPlayer && !p->isSeeker ? p : nullptr;
}
}  // namespace

void DeathZone::OnTriggerEnter(engine::Collider& other) {
    // Returning is not tied to isStart, so the state is cleared even with no game running.
    if (hub::Player* p = RealHider(other)) p->SetDeathZone(false);
}

void DeathZone::OnTriggerExit(engine::Collider& other) {
    const HSCore* game = HSCore::manager.Get();
    if (!game || !game->isStart) return;
    if (hub::Player* p = RealHider(other)) p->SetDeathZone(true);
}

}  // namespace minigames
