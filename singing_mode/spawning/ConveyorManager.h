// ConveyorManager: a belt that slides every egg on it towards its end once per physics step. An
// egg that arrives leaves the belt: the player's own eggs are offered by the missed-egg shop (when
// the belt has one), and every arrived egg waits in the spawner's queue to be reused.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "singing_mode/items/ItemContracts.h"

namespace engine {
class Transform;
}

namespace singing {

class Egg;
class UpgradableSpawner;

// Where the player's own eggs go when they ran off the belt's end.
class IMissingItemShop {
public:
    virtual ~IMissingItemShop() = default;
    virtual void AddItemInShop(Egg& egg) = 0;
};

class ConveyorManager final : public engine::Behaviour, public IConveyor {
public:
    engine::Ref<engine::Transform> moveTarget;  // the belt's end
    float speed = 5;                            // metres per second
    float arrivalThreshold = 0.1f;              // metres: nearer than this has arrived
    engine::Ref<engine::Component> _missingItemShop;  // an IMissingItemShop, optional
    engine::Ref<UpgradableSpawner> _spawner;           // where arrived eggs are queued, optional

    void AddMovable(IConveyorMovable& item);
    void RemoveMovable(IConveyorMovable& item) override;
    size_t movableCount() const { return _movables.size(); }
    bool Holds(const IConveyorMovable& item) const;

    void FixedUpdate() override;
    void OnDestroy() override;

private:
    struct Movable {
        engine::Ref<engine::Component> component;
        IConveyorMovable* item = nullptr;
    };
    std::vector<Movable> _movables;
    std::vector<Movable> _reachedMovables;
};

}  // namespace singing
