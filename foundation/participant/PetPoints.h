// One attachment point of a character where an equipped pet follows it.
#pragma once

#include "engine/core/Component.h"
#include "foundation/wallets/Pet.h"

namespace minigames {

class PetPoints : public engine::Behaviour {
public:
    // The pet on this point, or none.
    PetPtr pet;
};

}  // namespace minigames
