// Links from the services to mode objects they only know through an interface (a wallet, a base,
// the creature pause): the scene's one implementation, and a handle that reads as empty once the
// object is destroyed. A mode's component implements the interface beside engine::Behaviour.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace services {

// The scene's one component implementing I (active objects, kept ones included), or null.
template <class I>
I* FindInScene(const engine::World& world) {
    return world.FindObjectOfType<I>();
}

// A handle to a component seen through interface I; reads as empty once the component is
// destroyed (or when the target was not a component).
template <class I>
class TargetRef {
public:
    TargetRef() = default;
    TargetRef(I* target) : ref_(dynamic_cast<engine::Component*>(target)) {}
    I* Get() const { return dynamic_cast<I*>(ref_.Get()); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    engine::Ref<engine::Component> ref_;
};

}  // namespace services
