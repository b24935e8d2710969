// The reward table: what each rewarded-ad reward id pays, into which mode, with which analytics
// event. The ids come from the buttons, triggers and stands of every mode; this table is the one
// place where they gain meaning. Matching is exact and case-sensitive.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/targets/RewardTargets.h"
#include "services/ads/AdMobService.h"

namespace engine {
class World;
}

namespace services {

// A reward waiting for its ad: the show it belongs to, its id and the objects its requester handed
// over (empty handles when none, or once the object is gone).
struct RewardRequest {
    RewardedShowId show = 0;
    std::string rewardId;
    TargetRef<IEgg> stealEgg;
    TargetRef<IUIEquipZone> stealZumbrel;
    TargetRef<ISecret> secret;
    TargetRef<IBase_Zumbrel> base_zumbrel;
};

// Pays the reward of request.rewardId into the loaded scenes of `world` (a row whose scene object
// is missing pays nothing and logs its warning followed by the id; an id of no row logs
// "Unknown rewardId: " followed by it). Returns true when it completed the request's secret, which
// the caller then forgets.
bool DispatchReward(engine::World& world, const RewardRequest& request);

// The present index of an id of a numbered family: `prefix` followed by a plain decimal number
// from `first` to `last` (no sign, no leading zero), minus `offset`. nullopt for any other id.
std::optional<int> PresentIndex(std::string_view id, std::string_view prefix, int first, int last, int offset);

}  // namespace services
