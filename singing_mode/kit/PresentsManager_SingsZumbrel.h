// PresentsManager_SingsZumbrel: the singing mode's chain of seven free-egg presents. A watched ad
// for "singsZumbrel_eggN" grants present N - 1: its egg goes into the bar (saved), its button is
// used up and the next one unlocks. Nothing of the chain is saved; every visit starts it anew.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/targets/RewardTargets.h"

namespace foundation {
class PresentsView_Drevik;
}

namespace singing {

struct EggTemplate;

class PresentsManager_SingsZumbrel final : public engine::Behaviour, public services::IPresentsManager_SingsZumbrel {
public:
    inline static engine::Ref<PresentsManager_SingsZumbrel> instance;

    std::vector<engine::Ref<foundation::PresentsView_Drevik>> allPresents;  // index k is present k
    std::array<std::shared_ptr<const EggTemplate>, 7> eggs;                 // egg1 to egg7

    // Sends "GetFreeEgg_{k}_SingsZumbrel", gives egg k + 1 (k from 0 to 6) to the bar with saving,
    // uses present k and unlocks present k + 1. A present k the chain does not have is logged and
    // marks nothing.
    void GetPresent(int k) override;

    void Awake() override { instance = this; }
};

}  // namespace singing
