/*
 * Schedules when roots appear. One coroutine started in Start raises the listed roots in turn, and
 * every broken root gets a separate timer that restores it, so several can regrow at the same
 * time.
 */
#include "minigames/lucky_blocks/RootManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "minigames/lucky_blocks/RootInWorld.h"

namespace minigames {

void RootManager::Awake() {
    if (Instance && Instance.Get() != this) {
        world().Destroy(gameObject());
        return;
    }
    Instance = this;
}

void RootManager::OnDestroy() {
    if (Instance.Get() == this) Instance = nullptr;
}

void RootManager::Start() {
    // A duplicate manager must not run a second sequence over the roots.
    if (Instance.Get() == this) StartCoroutine(BringUp());
}

engine::Routine RootManager::BringUp() {
    for (size_t i = 0; i < _allRoots.size(); ++i) {
        // Empty entries are skipped without a wait. The reference is read again after the wait,
        // since the root may be destroyed in between.
        if (!_allRoots[i]) continue;
        co_await engine::WaitForSeconds(engine::Random::Shared().Range(kMinSpawnDelay, randomSpawnDelayMinMax));
        if (RootInWorld* root = _allRoots[i].Get()) root->Activate();
    }
}

void RootManager::OnRootBroken(RootInWorld* root) {
    if (root) StartCoroutine(RestoreLater(root));
}

// Takes the Ref by value so that the coroutine keeps its own copy across the wait.
engine::Routine RootManager::RestoreLater(engine::Ref<RootInWorld> root) {
    co_await engine::WaitForSeconds(rootRestoreTime);
    if (RootInWorld* r = root.Get()) r->Restore();
}

}  // namespace minigames
