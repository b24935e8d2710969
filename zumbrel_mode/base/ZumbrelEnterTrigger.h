// ZumbrelEnterTrigger: the entrance of a base. A creature of the entrance's owner that passes it
// (carried in the owner's hands: the creature's own collider enters) takes the first free slot of
// the owner's base, or goes back to its own slot there; the owner's hands are emptied. This is how
// a bought creature reaches its slot and how a theft ends.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace zumbrel {

class Player_Zumbrel;

class ZumbrelEnterTrigger final : public engine::Behaviour {
public:
    engine::Ref<Player_Zumbrel> owner;

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace zumbrel
