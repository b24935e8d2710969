// The ladder side of the real player's controller: latching to ladders, climbing, the jump off a
// ladder and the coins earned on the way up. The controller calls these at fixed points of its
// frame; a character without a ladder component simply never climbs.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace zumbrel {

class ClimbSteps : public engine::Behaviour {
public:
    // The frame's ladder latch test and climb step (only while not pushed).
    virtual void LatchAndClimb() {}
    // The character touched ground after being in the air.
    virtual void OnLanded() {}
    // Off a ladder and on the ground: the ladder strength returns to its default.
    virtual void RestoreStrength() {}
    // While a ladder jump's fall lasts it moves `velocity` itself and returns true, replacing
    // the frame's gravity.
    virtual bool LadderJumpFall(engine::Vector3& velocity, float deltaTime) { return false; }
    // The ground test found ground: bank what the climb earned.
    virtual void BankClimbCoins() {}
    // A jump while latched to a ladder.
    virtual void JumpOff(float force) {}
};

}  // namespace zumbrel
