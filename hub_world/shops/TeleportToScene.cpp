/*
 * Loads another scene, either from a direct call to Action or when the real player's collider
 * enters the trigger.
 */
#include "hub_world/shops/TeleportToScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "foundation/participant/Player_Zumbrel.h"
#include "foundation/save/YG2.h"
#include "hub_character/Player.h"

namespace hub {

// Null means the trip is not reported; the scene still loads.
const char* TeleportToScene::AnalyticsName(int sceneId) {
    switch (sceneId) {
        case 3: return "Teleport_HideAndSeek";
        case 22: return "Teleport_StealZumbrel_RakingGame";
        default: return nullptr;
    }
}

void TeleportToScene::Action() {
    if (const char* name = AnalyticsName(goToSceneId)) YG::YG2::MetricaSend(name);
    world().LoadScene(goToSceneId);
}

void TeleportToScene::OnTriggerEnter(engine::Collider& other) {
    if (!loadOnEnter || !other.CompareTag("Player")) return;
    bool real = false;
    // The flag picks which player component is searched for up the parents, since the collider may
    // sit on a child; a tagged character without thisRealPlayer is turned away.
    if (isSteal) {
        const auto* player = other.gameObject()->GetComponentInParent<zumbrel::Player_Zumbrel>(true);
        real = player && player->thisRealPlayer;
    } else {
        const auto* player = other.gameObject()->GetComponentInParent<Player>(true);
        real = player && player->thisRealPlayer;
    }
    if (real) Action();
}

}  // namespace hub
