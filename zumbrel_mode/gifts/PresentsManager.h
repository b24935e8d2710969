// PresentsManager: the gift page's chain of cards. All cards are open when the scene starts; the
// reward dispatch pays a gift by its index once its advertisement was watched: the creature goes
// onto the first free slot of the real player's base, the card is used up and the next one opens.
// A gift paid while the base is full is kept: the notice shows and the card stays usable.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/targets/RewardTargets.h"

namespace zumbrel {

class PresentsView;

class PresentsManager final : public engine::Behaviour, public services::IPresentsManager {
public:
    inline static engine::Ref<PresentsManager> instance;

    std::vector<engine::Ref<PresentsView>> allPresents;  // chain order: the position is the gift index

    // Pays gift `index` (see above); an index outside the chain is logged and changes nothing.
    void GetPresent(int index) override;
    void GetAllPresents();

    void Awake() override { instance = this; }
    void Start() override { GetAllPresents(); }
    void OnDestroy() override;
};

}  // namespace zumbrel
