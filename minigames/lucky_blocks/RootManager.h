// RootManager: brings the scene's roots up one after another (each after a random 2 to 15 s wait
// from the previous one) and grows broken roots back after the restore time.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace minigames {

class RootInWorld;

class RootManager : public engine::Behaviour {
public:
    static constexpr float kMinSpawnDelay = 2;

    inline static engine::Ref<RootManager> Instance;

    float rootRestoreTime = 15;
    float randomSpawnDelayMinMax = 15;  // upper bound of the wait before each root comes up
    std::vector<engine::Ref<RootInWorld>> _allRoots;

    // Grows `root` back after rootRestoreTime seconds.
    void OnRootBroken(RootInWorld* root);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine BringUp();
    engine::Routine RestoreLater(engine::Ref<RootInWorld> root);
};

}  // namespace minigames
