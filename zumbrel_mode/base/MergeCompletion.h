// MergeCompletion: before the objects of a scene go, every base whose merge is still running
// finishes it (its last removals and its new creature), so the save written at the scene switch
// holds the merge's result and never a base halfway through one.
#pragma once

#include "engine/core/WorldSystem.h"

namespace zumbrel {

class MergeCompletion final : public engine::WorldSystem {
public:
    using WorldSystem::WorldSystem;

    // Before the save facade writes what is pending at a scene switch.
    int Order() const override { return -100; }
    void OnSceneUnloading() override;
};

}  // namespace zumbrel
