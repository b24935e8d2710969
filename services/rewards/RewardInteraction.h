// RewardInteraction: a stand at a rival base of the Zumbrel scenes that offers a rewarded ad. The
// scene's prompt serves it like every interactable of the mode; acting on it hands its base to
// RewardedAD and asks for its reward id. It is never usable at the real player's own base.
#pragma once

#include <string>

#include "foundation/targets/RewardTargets.h"
#include "zumbrel_mode/kit/Interaction_Zumbrel.h"

namespace services {

class RewardInteraction final : public zumbrel::Interaction_Zumbrel {
public:
    std::string rewardId;                   // the reward to ask for (set on the stand)
    TargetRef<IBase_Zumbrel> base_zumbrel;  // the base this stand belongs to

    // Usable only with a base that is not the real player's own.
    void Start() override;
    // The acting participant used the stand: the prompt's base work (turning a one-use stand off),
    // then its base goes to RewardedAD with the request for rewardId.
    void Action(zumbrel::Player_Zumbrel* player) override;
};

}  // namespace services
