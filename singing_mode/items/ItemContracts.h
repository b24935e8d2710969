// The small contracts of the singing mode's items: moved by a conveyor, counting down, buyable,
// standing placed in the world.
#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace singing {

class IConveyorMovable;

// A belt that moves items (ConveyorManager).
class IConveyor {
public:
    virtual ~IConveyor() = default;
    virtual void RemoveMovable(IConveyorMovable& item) = 0;
};

class IConveyorMovable {
public:
    virtual ~IConveyorMovable() = default;
    // One physics step towards `target` at `speed` metres per second.
    virtual void MoveToTargetOnConveyor(const engine::Vector3& target, float speed) = 0;
    virtual void SetConveyor(IConveyor* conveyor) = 0;
    virtual void SetIsOnConveyor(bool value) = 0;
};

class ITimer {
public:
    virtual ~ITimer() = default;
    virtual bool HasActiveTimer() const = 0;
    virtual void ActivateTimer() = 0;
};

class IBuyable {
public:
    virtual ~IBuyable() = default;
    virtual int32_t GetPrice() const = 0;
    virtual bool CanBuy() const = 0;
    virtual void Buy() = 0;
};

class ISpawned {
public:
    virtual ~ISpawned() = default;
    // The item stands placed in the world.
    virtual bool HasSpawned() const = 0;
};

}  // namespace singing
