// PresentsManager_default: the hub's chain of free coin presents ("freeDefault_0" to "_3"): each
// granted present credits its coins to the hub wallet (0: 5000, 1: 1000, 2: 7500, 3: 15000) and
// unlocks the next. The reward table reaches it as the scene's IPresentsManager_default.
#pragma once

#include "engine/core/Ref.h"
#include "foundation/kit/PresentsChain.h"
#include "foundation/targets/RewardTargets.h"

namespace services {

// One present button of the chain.
class PresentsView_Default final : public foundation::PresentView {};

class PresentsManager_default final : public foundation::PresentsChain, public IPresentsManager_default {
public:
    // The scene's chain; the last one made wins.
    inline static engine::Ref<PresentsManager_default> instance;

    // Coins of present `id`, 0 for an id with none.
    static int PresentCoins(int id);

    void GetPresent(int index) override { PresentsChain::GetPresent(index); }
    void Awake() override { instance = this; }

protected:
    void GrantPresent(int id) override;
};

}  // namespace services
