// MissionPortal: a hub portal. A course portal (pogo, bicycle, umbrella) opens its level page when
// the real player walks in, whatever its lock (the lock sign only tells what the vehicle opens);
// any other portal loads `goToSceneId`. Walking out closes every page.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace hub {

class MissionPortal final : public engine::Behaviour {
public:
    bool isUnlock = false;
    int goToSceneId = 0;  // for a portal that is no course portal
    bool thisPogo = false;
    bool thisBicycle = false;
    bool thisUmbrella = false;
    engine::Ref<engine::GameObject> _lockText;  // may be absent

    void Start() override { UpdateInfo(); }
    // Unlocks once the course's vehicle is owned (the pogo stick, the bicycle; any other at once).
    void UpdateInfo();
    void Action();
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace hub
