// RewardedAdSet: the hook that buttons of the scenes bind to ask for a rewarded ad under a reward
// id. It uses the known RewardedAD and never makes one.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace services {

class RewardedAdSet final : public engine::Behaviour {
public:
    // Asks the known RewardedAD for the rewarded ad of `id`; nothing when there is none.
    void SetRewarded(const std::string& id);
};

}  // namespace services
