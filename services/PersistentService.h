// The rule of the game's persistent services (ad service, reward dispatch, analytics, ...): the
// first copy is kept across scene loads, a later copy destroys its own object when it is created.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace services {

// Called from the service's Awake. Makes `self` the kept instance and keeps its object across
// scene loads; returns false (and destroys self's object) when another instance is alive.
template <class T>
bool KeepFirstInstance(engine::Ref<T>& instance, T& self) {
    if (T* existing = instance.Get(); existing && existing != &self) {
        self.world().Destroy(self.gameObject());
        return false;
    }
    instance = &self;
    self.world().DontDestroyOnLoad(self.gameObject());
    return true;
}

}  // namespace services
