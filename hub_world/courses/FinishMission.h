// FinishMission: the course's finish arch. The real player entering it ends the run.
#pragma once

#include "engine/core/Component.h"

namespace hub {

class FinishMission final : public engine::Behaviour {
public:
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace hub
