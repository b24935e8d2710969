// ShowRewardAdTrigger: a trigger volume of the hub-era scenes that offers a rewarded ad. The real
// player walking in asks the known RewardedAD for the ad of `id`; bots and anything not tagged
// "Player" change nothing.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace services {

class ShowRewardAdTrigger final : public engine::Behaviour {
public:
    std::string id;  // the reward to ask for (set on the volume)

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace services
