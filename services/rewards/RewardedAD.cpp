/*
 * Ties a reward request to the one ad shown for it. MyRewardAdvShow copies the request objects
 * into pending_ with the show number the ad service returns, and the earned-reward event pays only
 * when it carries that number. pending_ holds one request, so a newly accepted show replaces the
 * older one.
 */
#include "services/rewards/RewardedAD.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PersistentInstance.h"
#include "engine/core/World.h"
#include "services/ads/AdMobService.h"

namespace services {
namespace {
engine::Ref<RewardedAD> g_instance;
}

RewardedAD* RewardedAD::KnownInstance() { return g_instance.Get(); }

RewardedAD* RewardedAD::Instance() {
    if (RewardedAD* known = g_instance.Get()) return known;
    engine::World* world = engine::World::Current();
    if (!world) return nullptr;
    if (RewardedAD* found = world->FindObjectOfType<RewardedAD>(true)) {
        g_instance = found;
        return found;
    }
    engine::GameObject* go = world->CreateGameObject("RewardedAD");
    RewardedAD* created = go->AddComponent<RewardedAD>();
    g_instance = created;
    return created;
}

void RewardedAD::Awake() {
    // A duplicate is flagged here so that Start and OnDestroy leave the subscription and
    // g_instance to the first instance.
    isDuplicate_ = !engine::ClaimPersistentInstance(g_instance, this);
}

void RewardedAD::Start() {
    if (isDuplicate_) return;
    if (AdMobService* ads = AdMobService::Instance())
        SubscribeTo(*ads);
    else
        engine::Log::Error("AdMobService.Instance is null!", this);
}

void RewardedAD::OnDestroy() {
    if (isDuplicate_) return;
    if (AdMobService* ads = subscribedTo_.Get()) ads->OnUserEarnedReward.Unsubscribe(connection_);
    if (g_instance.Get() == this) g_instance.Reset();
}

// Also called at each request, so an ad service that came up after this component started still
// pays its rewards.
void RewardedAD::SubscribeTo(AdMobService& ads) {
    // Without this check every request would add one more handler for the same service.
    if (subscribedTo_.Get() == &ads) return;
    engine::Ref<RewardedAD> self(this);
    connection_ = ads.OnUserEarnedReward.Subscribe([self](RewardedShowId show) {
        if (RewardedAD* r = self.Get()) r->OnRewardedAdReceivedRewardEvent(show);
    });
    subscribedTo_ = &ads;
}

void RewardedAD::MyRewardAdvShow(const std::string& id) {
    rewardId = id;
    AdMobService* ads = AdMobService::Instance();
    if (!ads) return;
    SubscribeTo(*ads);
    const RewardedShowId show = ads->ShowRewarded();
    if (show == 0) return;
    pending_ = RewardRequest{show, id, stealEgg, stealZumbrel, secret, base_zumbrel};
}

bool RewardedAD::IsSecretPending(const ISecret& value) const {
    const AdMobService* ads = subscribedTo_.Get();
    // pending_ outlives an ad closed without a reward, so the on-screen test keeps such a leftover
    // from counting.
    return pending_ && pending_->secret.Get() == &value && ads && ads->isShowingFullscreenAd();
}

void RewardedAD::SetRewardId(const std::string& id) {
    rewardId = id;
    engine::Log::Info("RewardId set to: " + id, this);
}

void RewardedAD::OnRewardedAdReceivedRewardEvent(RewardedShowId show) {
    if (!pending_ || pending_->show != show) {
        engine::Log::Warning("Reward earned for an ad that no reward request is waiting for; nothing is paid.", this);
        return;
    }
    // Taking the request out before dispatching makes a second report for the same show fail the
    // check above, and keeps a request made during the payout from being wiped.
    const RewardRequest request = std::move(*pending_);
    pending_.reset();
    // A different secret set for a later request while this ad ran is kept.
    if (DispatchReward(world(), request) && secret.Get() == request.secret.Get()) secret = {};
}

}  // namespace services
