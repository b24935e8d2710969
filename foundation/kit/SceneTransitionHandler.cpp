/*
 * Decides when a scene starts whether the player is moved to the portal point, using the scene
 * index left in a static field by the last handler that started.
 */
#include "foundation/kit/SceneTransitionHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace foundation {

bool SceneTransitionHandler::ArrivesAtPortal(int previous, int current) {
    // From 4 to 2 gives true; from 1 to 2, from 2 to 2 and from 4 to 15 give false.
    return current == kHubScene && previous != 0 && previous != 1 && previous != kHubScene;
}

void SceneTransitionHandler::Awake() { _player = GetComponent<InteractingPlayer>(); }

void SceneTransitionHandler::Start() {
    const int current = world().activeSceneIndex();
    if (ArrivesAtPortal(previousSceneIndex, current)) {
        engine::Log::Info("Пришли из сцены с индексом не 2", this);
        InteractingPlayer* player = _player.Get();
        const engine::Transform* portal = _portalPoint.Get();
        if (player && portal) {
            const engine::Vector3 p = portal->GetPosition();
            player->TeleportPlayer(p.x, p.y, p.z);
        } else if (player) {
            engine::Log::Warning("[SceneTransitionHandler] No portal point is set; the player stays at the start", this);
        }
    }
    // Stored after the test and on every path; stored earlier, the hub would look like its own
    // predecessor and no arrival would teleport.
    previousSceneIndex = current;
}

}  // namespace foundation
