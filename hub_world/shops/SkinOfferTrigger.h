// SkinOfferTrigger: the hub's offer of a set of outfits for diamonds. Its prompt pays and gives
// every outfit of the set in order (each owned and worn, so the last one stays on), announces it
// and leaves for the rest of the visit. The offer is not there while every outfit of it is owned,
// so it never takes diamonds for nothing; it comes back on a later visit while one is missing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/controls/Interaction.h"
#include "foundation/texts/LanguageDirectory.h"

namespace hub {

class SkinOfferTrigger final : public foundation::Interaction {
public:
    std::vector<int> clothes;  // outfit ids, given in this order
    int32_t price = 0;         // diamonds
    foundation::LanguageDirectory _notification;
    std::string icon;          // the notice's icon

    // Whether the real player owns every outfit of the offer (an empty offer counts as owned).
    bool AllOwned() const;
    void Action() override;
    void Start() override;
};

}  // namespace hub
