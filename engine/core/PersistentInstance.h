// The pattern of the game's persistent services: the first copy becomes the instance and survives
// scene loads; a copy made later (a scene that holds the service is loaded again) destroys its
// object.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace engine {

// Call from Awake. True when `self` is (now) the instance; false when another live instance holds
// it, in which case self's object is destroyed at the end of the frame and self should do nothing.
template <class T>
bool ClaimPersistentInstance(Ref<T>& instance, T* self) {
    if (instance && instance.Get() != self) {
        self->world().Destroy(self->gameObject());
        return false;
    }
    instance = self;
    self->world().DontDestroyOnLoad(self->gameObject());
    return true;
}

}  // namespace engine
