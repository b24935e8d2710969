// PresentsManager_Drevik: the tower's chain of three free presents, each a free pet case after a
// rewarded ad, on the chain every mode's presents share (foundation/kit/PresentsChain.h). The
// first starts unlocked; granting one uses it and unlocks the next. Nothing of the chain is saved:
// every visit starts it anew. A present asks for no ad while a case is opening or the pet inventory
// is full (the full notice shows instead); a grant refused all the same still uses its present and
// unlocks the next.
#pragma once

#include "engine/core/Ref.h"
#include "foundation/kit/PresentsChain.h"
#include "foundation/targets/RewardTargets.h"
#include "minigames/drevik/PetCollection.h"

namespace minigames {

class PresentsManager_Drevik final : public foundation::PresentsChain, public services::IPresentsManager_Drevik {
public:
    inline static engine::Ref<PresentsManager_Drevik> instance;

    PetCollectionPtr petCollection1, petCollection2, petCollection3;

    void GetPresent(int id) override { PresentsChain::GetPresent(id); }
    // Also counts the empty entries ("Found {0} null presents in array!").
    void ValidatePresentsArray() const override;
    // A present may ask for its ad now: no case is opening and the inventory has room.
    static bool CanOpenFreeCase();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

protected:
    void GrantPresent(int id) override;
    void NextUnlocked(int id) override;
};

}  // namespace minigames
