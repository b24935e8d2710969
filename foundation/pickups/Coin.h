// Coin: the world coin. It pays into the hub wallet each time the real player touches it once it
// rests (its PhysObject is set), then is destroyed or waits 120 s of game time to be taken again.
// A killer-mode coin is drawn to the real player within `attractionDistance` and also counts into
// the round's coins; a hide-and-seek coin counts into the game's coins.
#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/World.h"
#include "foundation/wallets/ValueType.h"

namespace engine {
class Collider;
class GameObject;
class Transform;
}  // namespace engine

namespace foundation {

class PhysObject;

// The rounds that keep their own count of the coins taken in them (the killer round, the
// hide-and-seek game); the coin finds the scene's one when it pays.
class IKillerCoinCount {
public:
    virtual ~IKillerCoinCount() = default;
    virtual void AddKillerCoins(int amount) = 0;
};
class IHideAndSeekCoinCount {
public:
    virtual ~IHideAndSeekCoinCount() = default;
    virtual void AddHideAndSeekCoins(int amount) = 0;
};

class Coin : public engine::Behaviour {
public:
    static constexpr float RESPAWN_SECONDS = 120;
    static constexpr float DESTROY_TIMER_SECONDS = 10;

    int32_t amount = 1;
    ValueType valueType = ValueType::Coin;
    engine::Ref<PhysObject> physObject;  // none: the coin rests where the scene placed it
    engine::Prefab _pickupParticle;
    engine::Ref<engine::GameObject> _body;  // hidden while the coin waits to come back
    bool canPickup = true;
    bool destroy = true;            // collected: destroyed; else back after 120 s
    bool thisHideAndSeek = false;
    bool useDestroyTimer = false;   // removes itself 10 s after it starts
    bool thisKiller = false;
    float attractionDistance = 5;   // metres
    float baseSpeed = 2;            // m/s at the edge of the attraction
    float accelerationFactor = 2;   // m/s more per metre closer

    bool isAttracting = false;
    float currentSpeed = 0;

    // The pick-up: nothing unless resting and pickable.
    void Action();

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    bool Resting() const;
    engine::Routine Respawn();

    engine::Ref<engine::Transform> playerTransform;  // the real player, for the attraction
};

}  // namespace foundation
