// ReviewYG: the facade's own review prompt: a sent review pays 10 diamonds.
#pragma once

#include "services/rewards/ReviewPrompt.h"

namespace services {

class ReviewYG final : public ReviewPrompt {
public:
    static constexpr int REVIEW_DIAMONDS = 10;

    // The prompt's button.
    void ReviewShow() { AskForReview(); }

protected:
    void PayReward() override;
};

}  // namespace services
