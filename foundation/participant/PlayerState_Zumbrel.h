// The flags of a creature-scene character, read by items, bots, combat and the footsteps. All are
// false when the character is made; the real player's prefab sets canMove.
#pragma once

#include "engine/core/Component.h"

namespace zumbrel {

class PlayerState_Zumbrel : public engine::Behaviour {
public:
    bool canMove = false;     // walking input is taken; while false the stick counts as centred
    bool isRagdoll = false;   // the body is a ragdoll after a push
    bool isGrounded = false;  // the ground test found ground this frame
    bool isWalking = false;   // walking (not running) with input
    bool isRunning = false;   // running with input
    bool onLadder = false;    // latched to a ladder
    bool isClimbing = false;  // moving on a ladder this frame
    bool isDeath = false;     // dead: no input is taken and nothing moves
    bool isPushed = false;    // a knock-back is running
};

}  // namespace zumbrel
