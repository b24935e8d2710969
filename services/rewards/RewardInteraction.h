// RewardInteraction: a stand at a rival base of the Zumbrel scenes that offers a rewarded ad. Acting
// on it hands its base to RewardedAD and asks for its reward id. It is never usable at the real
// player's own base.
//
// It carries the two flags of the mode's interactable objects (the prompt serves it only while
// canInteraction is set) until it stands on the mode's interactable base component.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "foundation/targets/RewardTargets.h"

namespace services {

class RewardInteraction final : public engine::Behaviour {
public:
    std::string rewardId;                   // the reward to ask for (set on the stand)
    TargetRef<IBase_Zumbrel> base_zumbrel;  // the base this stand belongs to
    bool canInteraction = true;             // the mode's prompt offers the stand only while set
    bool turnOffAfterUse = false;           // one use only

    // Usable only with a base that is not the real player's own.
    void Start() override;
    // The acting player used the stand: logs it, turns the stand off when it is for one use, hands
    // its base to RewardedAD and asks for rewardId.
    void Action(const engine::Component& player);
};

}  // namespace services
