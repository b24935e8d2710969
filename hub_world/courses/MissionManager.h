// MissionManager: the hub's course portals; a vehicle pickup asks it to re-read their locks.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "hub_character/Neighbours.h"

namespace hub {

class MissionPortal;

class MissionManager final : public engine::Behaviour, public IMissionManager {
public:
    inline static engine::Ref<MissionManager> instance;

    std::vector<engine::Ref<MissionPortal>> missionPortal;

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = {};
    }
    void CheckAllMissionPortals() override;
};

}  // namespace hub
