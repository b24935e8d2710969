// BuyWeaponTrigger: a weapon stand of the hub. The real player walking in puts the stand's weapon
// on the scene's weapon shop page and opens it.
#pragma once

#include "engine/core/Component.h"

class Weapon;

namespace hub {

class BuyWeaponTrigger final : public engine::Behaviour {
public:
    const Weapon* weapon = nullptr;  // a catalogue entry (they live for the whole run)

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace hub
