// TeleportToScene: a door into another scene. Action reports the trip (hide-and-seek and the steal
// competition have analytics names) and loads `goToSceneId`. A free portal runs it when the real
// player walks in; a paid portal's door leaves entering alone (`loadOnEnter` false) and runs it
// from its prompt once the portal is bought (TeleportInteraction).
#pragma once

#include "engine/core/Component.h"

namespace hub {

class TeleportToScene final : public engine::Behaviour {
public:
    int goToSceneId = 0;       // build index
    bool isSteal = false;      // the trigger stands in a scene of the creature modes' character
    bool loadOnEnter = true;   // false: only Action (a paid door's prompt) loads the scene

    // The analytics name of a trip to `sceneId`, or null for a scene without one.
    static const char* AnalyticsName(int sceneId);
    void Action();
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace hub
