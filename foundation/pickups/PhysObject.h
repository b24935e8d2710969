// PhysObject: the flags of an object the hub's parabolic mover can throw along an arc. Pickups
// (coins, diamonds, the shooter's items) pay only once it rests where it was placed or thrown to.
#pragma once

#include "engine/core/Component.h"

namespace foundation {

class PhysObject : public engine::Behaviour {
public:
    bool canAction = false;  // may be used once it lands (copied from the throw)
    bool isSet = false;      // at rest where placed or thrown to (scenes set it for placed objects)
    bool isMoved = false;    // in flight
};

}  // namespace foundation
