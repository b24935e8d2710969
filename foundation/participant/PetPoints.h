// One attachment point of a character where an equipped pet follows it, and the follower's own
// marker. Every frame the follower closes (distance x speedMultiplier x frame time) of the gap to
// its point and turns towards the point's rotation, so it trails a moving character smoothly.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/wallets/Pet.h"

namespace minigames {

// On each follower object.
class PetInWorld : public engine::Behaviour {
public:
    int slotId = 0;
};

class PetPoints : public engine::Behaviour {
public:
    int id = 0;
    engine::Ref<PetInWorld> petInWorld;  // the follower; none while the point is free
    uint32_t petInSave = 0;              // runtime id of the record on it (0: none)
    PetPtr pet;                          // the pet on this point, or none
    float speedMultiplier = 5;
    float rotationSpeed = 10;

    bool IsFree() const { return !petInWorld; }
    // The point holds the follower, the record and the pet.
    void Equip(PetInWorld* follower, uint32_t record, PetPtr definition);
    // The follower is destroyed and the point forgets it all. Returns the record it held (0: none)
    // so the caller can clear its flag.
    uint32_t TakeOff();

    void Update() override;
};

}  // namespace minigames
