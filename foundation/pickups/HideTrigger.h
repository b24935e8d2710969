// HideTrigger: the base of the hub-era world objects collected once for ever (diamonds, the vehicle
// pickups). Each has a number; once collected the number goes into the save record's
// `hideTriggers.triggers`, so the object stays hidden in every later visit. When the real player
// walks in, the virtual Action runs; subclasses run the base step and add their own effect.
//
// The pickups serve the real player alone: a bot walking through changes nothing.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace engine {
class Collider;
}

namespace foundation {

class HideTrigger : public engine::Behaviour {
public:
    int32_t id = 0;        // unique among the collect-once objects of the game
    bool notHide = false;  // not remembered: collectable on every visit
    bool destroy = true;   // with notHide, a collected object is destroyed

    // Hides the object when its id is already collected (unless notHide). An id stored more than
    // once is reported; the object still hides.
    void Initialization();
    // The collect step: the id is recorded once and saved, and the object hides; with notHide it
    // is destroyed (destroy) or stays.
    virtual void Action();

    void Start() override { Initialization(); }
    void OnTriggerEnter(engine::Collider& other) override;

    // The real player's collider (tagged "Player"), else false.
    static bool IsRealPlayer(const engine::Collider& collider);
};

// HideManager: a marker the scenes carry with the collect-once objects; no fields, no behaviour.
class HideManager final : public engine::Behaviour {};

}  // namespace foundation
