// StartMission: the course's start pad. The real player entering it (re)starts the run timer.
#pragma once

#include "engine/core/Component.h"

namespace hub {

class StartMission final : public engine::Behaviour {
public:
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace hub
