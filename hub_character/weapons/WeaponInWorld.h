// WeaponInWorld: a weapon lying in the world on a trigger: the real player walking in opens the
// pick-up page for it, walking out closes the page.
#pragma once

#include "engine/core/Component.h"

class Weapon;

namespace hub {

class WeaponInWorld : public engine::Behaviour {
public:
    const Weapon* weapon = nullptr;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace hub
