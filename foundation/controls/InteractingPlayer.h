// InteractingPlayer: what the hub-era kit (the interaction prompt, the arrival at a portal) needs
// of the hub's player character: whether it is the device's player, and its teleport. The
// character itself (hub::Player) derives from it, so the kit never reaches up into the character.
#pragma once

#include "engine/core/Component.h"

namespace foundation {

class InteractingPlayer : public engine::Behaviour {
public:
    bool thisRealPlayer = false;  // the device's player; false for bots

    // The character to (x, y, z), leaving no prompt behind.
    virtual void TeleportPlayer(float x, float y, float z) = 0;
};

}  // namespace foundation
