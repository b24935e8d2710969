/*
 * Opens the role page when the real player steps on the pad and closes it when they step off.
 */
#include "minigames/hide_and_seek/HSTriggerStart.h"

#include "engine/physics/Collider.h"
#include "hub_character/Player.h"
#include "minigames/hide_and_seek/HSCore.h"
#include "minigames/hide_and_seek/PlayerSeeker.h"

namespace minigames {

namespace {
bool IsReal(const engine::Collider& other) {
    const hub::Player* p = PlayerSeeker::CharacterOf(other);
    return p && p->thisRealPlayer;
}
}  // namespace

void HSTriggerStart::OnTriggerEnter(engine::Collider& other) {
    HSCore* game = HSCore::manager.Get();
    if (game && !game->isStart && IsReal(other)) game->SelectTypePage(true);
}

void HSTriggerStart::OnTriggerExit(engine::Collider& other) {
    HSCore* game = HSCore::manager.Get();
    // Unlike entering, leaving does not look at isStart, so the page is closed during a game too.
    if (game && IsReal(other)) game->SelectTypePage(false);
}

}  // namespace minigames
