// PresentsManager_Drevik: the tower's chain of three free presents, each a free pet case after a
// rewarded ad. The first starts unlocked; granting one uses it and unlocks the next. Nothing of
// the chain is saved: every visit starts it anew. A present asks for no ad while a case is
// opening or the pet inventory is full (the full notice shows instead); a grant refused all the
// same still uses its present and unlocks the next.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/targets/RewardTargets.h"
#include "minigames/drevik/PetCollection.h"

namespace foundation {
class PresentsView_Drevik;
}

namespace minigames {

class PresentsManager_Drevik : public engine::Behaviour, public services::IPresentsManager_Drevik {
public:
    inline static engine::Ref<PresentsManager_Drevik> instance;

    std::vector<engine::Ref<foundation::PresentsView_Drevik>> allPresents;
    PetCollectionPtr petCollection1, petCollection2, petCollection3;

    void GetPresent(int id) override;
    bool TryGetPresent(int id);
    bool IsPresentAvailable(int id) const;
    int GetPresentsCount() const { return int(allPresents.size()); }
    void ValidatePresentsArray() const;
    std::string GetDebugInfo() const;
    // A present may ask for its ad now: no case is opening and the inventory has room.
    static bool CanOpenFreeCase();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace minigames
