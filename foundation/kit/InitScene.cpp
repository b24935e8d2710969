/*
 * Start hands over to a coroutine that waits, then loads the first scene unless the world already
 * has a load pending.
 */
#include "foundation/kit/InitScene.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace foundation {

void InitScene::Start() { StartCoroutine(LoadFirstScene()); }

engine::Routine InitScene::LoadFirstScene() {
    co_await engine::WaitForSeconds(kDelaySeconds);
    // Tested after the wait, so a load requested during that half second counts too.
    if (world().sceneLoadPending()) {
        engine::Log::Info("[InitScene] A scene load is already on its way; build index 1 is not asked for again", this);
        co_return;
    }
    world().LoadScene(kFirstScene);
}

}  // namespace foundation
