// RewardedAD: every rewarded advertisement of the game goes through this one persistent component.
// A mode hands it a reward id (and, for a few rewards, the object the reward acts on); it asks the
// ad service to show its rewarded ad and remembers the id for that very ad. When the ad service
// reports that the user earned that ad's reward, the reward table pays it (RewardDispatch).
//
// A request the ad service refuses pays nothing and leaves the reward of an ad already on screen
// as it was; an ad closed or failed without a reward pays nothing; a reward for an ad that no
// request showed (or a second reward for one ad) pays nothing either.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "services/rewards/RewardDispatch.h"

namespace services {

class AdMobService;

class RewardedAD final : public engine::Behaviour, public IRewardedAd {
public:
    // The id of the last request (informational; what is paid is the id kept for the shown ad).
    std::string rewardId;
    // Objects the next request hands over; requesters set them just before asking. Each request
    // the ad service accepts keeps its own copy for its ad.
    TargetRef<IEgg> stealEgg;              // the enemy egg "stealEgg_SingsZumbrel" takes
    TargetRef<IUIEquipZone> stealZumbrel;  // the zone whose creature "stealZumbrel_SingsZumbrel" takes
    TargetRef<ISecret> secret;             // the secret "secret_reward" completes; cleared after it
    TargetRef<IBase_Zumbrel> base_zumbrel; // the base of the last requesting stand

    // The single instance: the known one, else one found among the loaded objects, else a new
    // object "RewardedAD" with the component. Null only when no world is running.
    static RewardedAD* Instance();
    // The known instance without looking or creating (the button hook uses it), or null.
    static RewardedAD* KnownInstance();

    // Stores `id` and asks the ad service (when there is one) to show its rewarded ad; when the ad
    // goes on screen, its reward will pay `id` with the objects set now.
    void MyRewardAdvShow(const std::string& id) override;
    // Stores the id and logs "RewardId set to: " with it. It pays nothing by itself.
    void SetRewardId(const std::string& id);
    void SetStealEgg(IEgg* egg) override { stealEgg = egg; }
    void SetStealZumbrel(IUIEquipZone* zone) override { stealZumbrel = zone; }
    void SetSecret(ISecret* value) override { secret = value; }
    bool IsSecretPending(const ISecret& value) const override;
    void SetBaseZumbrel(IBase_Zumbrel* base) { base_zumbrel = base; }

    // The dispatch: the ad service's report that the user earned the reward of ad `show`.
    void OnRewardedAdReceivedRewardEvent(RewardedShowId show);

    // The reward waiting for the ad on screen, or null.
    const RewardRequest* pendingReward() const noexcept { return pending_ ? &*pending_ : nullptr; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void SubscribeTo(AdMobService& ads);

    std::optional<RewardRequest> pending_;
    engine::Ref<AdMobService> subscribedTo_;
    engine::EventConnection connection_ = 0;
    bool isDuplicate_ = false;
};

}  // namespace services
