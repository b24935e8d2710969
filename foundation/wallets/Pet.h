// A pet definition: a buyable product that raises its owner's income multiplier while equipped.
// The pet catalogue fills the rest of it.
#pragma once

#include <memory>

#include "foundation/wallets/ProductA.h"

namespace minigames {

struct Pet : foundation::ProductA {
    // Added to the owner's multiplier while the pet sits on one of its pet points.
    float multiplier = 0;
};

using PetPtr = std::shared_ptr<const Pet>;

}  // namespace minigames
