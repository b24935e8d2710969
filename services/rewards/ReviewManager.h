// ReviewManager: the hub's review prompt: a sent review pays 10 diamonds and clothing item 4
// (owned, not worn), and the item is saved with one more save. Without the hub's clothes in the
// scene the diamonds are still paid and a warning says the item was not.
#pragma once

#include "engine/core/Ref.h"
#include "services/rewards/ReviewPrompt.h"

namespace services {

class ReviewManager final : public ReviewPrompt {
public:
    static constexpr int REVIEW_DIAMONDS = 10;
    static constexpr int REVIEW_CLOTH = 4;

    inline static engine::Ref<ReviewManager> instance;

    // Called by the hub's arrival handler and by old bindings; they change nothing.
    void ReviewOpen(bool forwardOpen) {}
    void ReviewShow() {}

    void Awake() override;

protected:
    void PayReward() override;
};

}  // namespace services
