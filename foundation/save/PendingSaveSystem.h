// PendingSaveSystem: writes a save that YG2 had to defer. At the end of every frame it writes a
// pending save once the 0.5 s since the last write have passed (real time), and before a scene
// load it writes one at once, so a scene switch never leaves changes only in memory.
#pragma once

#include "engine/core/WorldSystem.h"

namespace YG {

class PendingSaveSystem final : public engine::WorldSystem {
public:
    using WorldSystem::WorldSystem;

    void OnFrameEnd() override;
    void OnSceneUnloading() override;
};

}  // namespace YG
