// The small contact volumes of the courses and the hub: speed zones, lava, push pads, kill volumes
// and fall volumes (water or void). Each acts on entering (and some on leaving) and keeps no state.
// A character is recognised by the tag "Player" on the touching collider, or by the layer "Entity"
// of the touching collider's object.
#pragma once

#include "engine/core/Component.h"

namespace hub {

// Whether the touching collider's object is on the layer "Entity".
bool OnEntityLayer(const engine::Collider& other);

// The move speed times `multiple` (or divided by it when not `positive`) inside, the base speed
// after.
class ChangeSpeed final : public engine::Behaviour {
public:
    float multiple = 2;
    bool positive = true;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

// The character's whole speed (base, bonus and attribute) inside, the base speed after.
class SetSpeed final : public engine::Behaviour {
public:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

// Sets the entity standing in it on fire (the fire damage is the entity's own).
class Lava final : public engine::Behaviour {
public:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

// Knocks the real player away from the pad's centre.
class Push final : public engine::Behaviour {
public:
    float force = 10;

    void OnTriggerEnter(engine::Collider& other) override;
};

// Sends a character back to its last checkpoint (or the spawn area).
class KillTrigger final : public engine::Behaviour {
public:
    void OnTriggerEnter(engine::Collider& other) override;
};

// A fall volume: water sets the character back near where it left the ground (off any vehicle),
// the void sends it to the spawn area; the football goes back to its own spot.
class TeleportToSpawn final : public engine::Behaviour {
public:
    bool isWater = false;

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace hub
