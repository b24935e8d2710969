/*
 * Sends both entering and leaving through one function that sets a character's dance state and,
 * for the real player, switches the hub music.
 */
#include "hub_world/play/DanceTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "hub_character/Player.h"
#include "hub_world/play/MusicController.h"

namespace hub {

void DanceTrigger::OnTriggerEnter(engine::Collider& other) { SetDancing(other, true); }
void DanceTrigger::OnTriggerExit(engine::Collider& other) { SetDancing(other, false); }

void DanceTrigger::SetDancing(engine::Collider& other, bool state) {
    if (!other.CompareTag("Player")) return;
    Player* player = other.gameObject()->GetComponent<Player>();
    if (!player) return;
    // The music is optional and the dance is not: bots skip this block, and without a music
    // controller the state below is still set.
    if (player->thisRealPlayer)
        if (MusicController* music = MusicController::instance.Get()) {
            if (state)
                music->SetDanceMusic();
            else
                music->SetDefaultMusic();
        }
    player->SetDanceState(state);
}

}  // namespace hub
