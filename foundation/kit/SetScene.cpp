/*
 * Opens a scene by build index: the index is checked first, a scene with an analytics name is
 * reported, and the load is requested last. Without an analytics manager just the report is
 * dropped and the load still goes ahead.
 */
#include "foundation/kit/SetScene.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "services/telemetry/AnalyticsManager.h"

namespace foundation {

// Index 2 gives "Game_Morvale"; index 3 has no case, so it gives nullptr and is opened unreported.
const char* SetScene::AnalyticsNameFor(int buildIndex) {
    switch (buildIndex) {
        case 2: return "Game_Morvale";
        case 15: return "Game_StealAZumbrel";
        case 16: return "Game_Drevik";
        case 21: return "Game_SingsZumbrel";
        default: return nullptr;
    }
}

void SetScene::OpenScene() {
    if (!world().GetSceneInfo(scene)) {
        engine::Log::Error(fmt::format("[SetScene] There is no scene with build index {0}; the button does nothing", scene),
                           this);
        return;
    }
    // Straight to the sender, as every analytics name goes; a run without one drops it.
    if (const char* eventName = AnalyticsNameFor(scene))
        if (services::AnalyticsManager* analytics = services::AnalyticsManager::Instance().Get())
            analytics->SendEvent(eventName);
    world().LoadScene(scene);
}

}  // namespace foundation
