/*
 * Sends entering players down two paths: a bot only has its respawn point moved, while the real
 * player also completes the checkpoint and reports it to CheckpointManager, once per checkpoint.
 */
#include "hub_world/courses/Checkpoint.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "foundation/kit/UISound.h"
#include "hub_character/Player.h"
#include "hub_world/courses/CheckpointManager.h"
#include "hub_world/courses/Flag.h"

namespace hub {

void Checkpoint::Awake() { flag = GetComponent<Flag>(); }

void Checkpoint::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag("Player")) return;
    if (Player* player = other.gameObject()->GetComponentInParent<Player>(true)) Reach(*player);
}

void Checkpoint::Reach(Player& player) {
    if (!player.thisRealPlayer) {
        // A bot takes its own respawn point; flag, sound and progress wait for the real player.
        player.checkpoint = transform();
        return;
    }
    // A repeat visit changes nothing, not even the respawn point: after reaching checkpoints 2 and
    // 3, walking back to 2 leaves the real player respawning at 3.
    if (reachedByRealPlayer_) return;
    reachedByRealPlayer_ = true;
    if (Flag* f = flag.Get()) f->Complete();
    isComplete = true;
    if (foundation::UISound* sound = foundation::UISound::manager.Get()) sound->PlayCheckpoint(true);
    player.checkpoint = transform();
    CheckpointManager::SetCheckpoint(*this);
}

}  // namespace hub
