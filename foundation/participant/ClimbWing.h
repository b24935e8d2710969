// What the climb reads of the wings a character wears: the equipped wing's strength bonus. The
// tower's wings component implements it beside engine::Behaviour on the player's object.
#pragma once

namespace zumbrel {

class ClimbWing {
public:
    virtual ~ClimbWing() = default;
    // The equipped wing's multiplier, added to the default ladder strength; 0 without a wing.
    virtual float WingMultiplier() const = 0;
};

}  // namespace zumbrel
