// The state flags of a hub-era character (the real player and every bot), written by its
// controllers, vehicles, health and the modes that act on it; none is saved. All start false or 0.
#pragma once

#include "engine/core/Component.h"

namespace hub {

class PlayerState : public engine::Behaviour {
public:
    enum class State { Default = 0, Avatar = 1, Climbing = 2, Car = 3 };

    State currentPlayerState = State::Default;  // kept for the scenes; nothing reads it
    bool isGrounded = false;  // the ground test (on foot or on the pogo stick) found ground
    bool onPlatform = false;  // standing on a moving platform
    bool isSit = false;       // seated; the first move stands the character up
    bool isCombat = false;    // a weapon is in hand
    bool isDancing = false;   // on the dance floor
    bool isWalking = false;   // walking with input
    bool isRunning = false;   // running with input
    float currentWalkSpeed = 0;  // kept for the scenes; nothing reads it
    float currentRunSpeed = 0;   // kept for the scenes; nothing reads it
    bool onLadder = false;    // holding a ladder
    bool isClimbing = false;  // moving on the ladder this frame
    bool isDeath = false;     // dead: the controller only applies gravity
    bool isPushed = false;    // a knock-back runs
};

}  // namespace hub
