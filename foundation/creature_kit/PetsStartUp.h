// What the creature scenes' start-up asks of the scene's pet keeper: restore the equipped pets of
// the record on the real player. The pet inventory implements it beside engine::Behaviour.
#pragma once

namespace foundation {

class PetsStartUp {
public:
    virtual ~PetsStartUp() = default;
    virtual void InitializationPets() = 0;
};

}  // namespace foundation
