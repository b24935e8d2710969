// PresentsManager: the Zumbrel mode's chain of gift cards (the shared present chain). All cards are
// open when the scene starts; the reward dispatch pays a gift by its index once its advertisement
// was watched: the creature goes onto the first free slot of the real player's base, the card is
// used up and the next one opens ("GetFreeMeme_" and the index to analytics). A gift paid while
// the base is full is kept: the notice shows and the card stays usable.
#pragma once

#include "engine/core/Ref.h"
#include "foundation/kit/PresentsChain.h"
#include "foundation/targets/RewardTargets.h"

namespace zumbrel {

class PresentsManager final : public foundation::PresentsChain, public services::IPresentsManager {
public:
    inline static engine::Ref<PresentsManager> instance;

    PresentsManager() { analyticsPrefix = "GetFreeMeme_"; }

    // Pays gift `index` (see above); an index outside the chain is logged and changes nothing.
    void GetPresent(int index) override;
    void GetAllPresents();

    void Awake() override { instance = this; }
    void Start() override { GetAllPresents(); }
    void OnDestroy() override;

protected:
    bool CanGrantPresent(int index) override;
    void GrantPresent(int index) override;
};

}  // namespace zumbrel
