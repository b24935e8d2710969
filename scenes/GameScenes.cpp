#include "scenes/GameScenes.h"

#include "engine/core/World.h"
#include "foundation/YG2Initializer.h"
#include "scenes/SceneIndex.h"
#include "scenes/SceneKit.h"
#include "services/ads/AdMobService.h"
#include "services/rewards/RewardedAD.h"
#include "services/telemetry/TelemetryServices.h"

namespace scenes {
namespace {

constexpr const char* kNames[kSceneCount] = {
    "Boot",          "Start",          "Hub",            "HideAndSeek",     "PogoCourse1",    "BicycleCourse1",
    "KillerLobby",   "KillerArena",    "PogoCourse2",    "PogoCourse3",     "BicycleCourse2", "BicycleCourse3",
    "UmbrellaCourse1", "UmbrellaCourse2", "UmbrellaCourse3", "Zumbrel",     "Drevik",         "Reserved17",
    "Reserved18",    "Reserved19",     "Reserved20",     "SingingZumbrel",  "ZumbrelCompetition",
};

// The ad unit ids of the four formats; the local ad network serves any id.
const services::AdUnitSet kAdUnitIds{"local-interstitial", "local-rewarded", "local-banner", "local-mrec"};

// Until a mode's own builder exists, its scene is the bare stage every scene starts from. The
// save loader comes first, so the stored record is in place before anything reads it; it loads
// once per run, whichever scene the run starts in.
void BuildBareScene(engine::World& world) {
    world.CreateGameObject("YG2Initializer")->AddComponent<YG::YG2Initializer>();
    BuildStage(world, StageSettings{});
}

// The boot scene also starts the persistent services that live for the whole run.
void BuildBootScene(engine::World& world) {
    BuildBareScene(world);
    services::CreateTelemetryServices(world);
    services::BuildAdServiceObject(world, kAdUnitIds);
    world.CreateGameObject("RewardedAD")->AddComponent<services::RewardedAD>();
}

}  // namespace

const char* SceneName(int buildIndex) {
    return buildIndex >= 0 && buildIndex < kSceneCount ? kNames[buildIndex] : "";
}

void RegisterGameScenes(engine::World& world) {
    for (int i = 0; i < kSceneCount; ++i) world.RegisterScene(i, kNames[i], BuildBareScene);
    world.RegisterScene(ToInt(SceneIndex::Boot), kNames[0], BuildBootScene);
}

}  // namespace scenes
