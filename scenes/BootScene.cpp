/*
 * Assembles the boot scene in a single pass: the record loader, the stage, one object after
 * another for the services, and last a screen canvas with a centred loading text. The function
 * only creates and places objects; what happens afterwards is left to their components, and no
 * scene change is started here. The order of creation matters at the front, where the loader has
 * to precede whatever reads the stored record.
 */
#include "scenes/BootScene.h"

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "foundation/kit/InitScene.h"
#include "foundation/kit/PlaytimeReward.h"
#include "foundation/save/YG2Initializer.h"
#include "foundation/texts/TextCatalog.h"
#include "scenes/SceneKit.h"
#include "scenes/prefabs/UiElements.h"
#include "services/ads/AdMobService.h"
#include "services/ads/AdvManager.h"
#include "services/rewards/RewardedAD.h"
#include "services/telemetry/AppUpdateService.h"
#include "services/telemetry/AppsFlyerAdAndIAPCallbacks.h"
#include "services/telemetry/TelemetryServices.h"
#include "services/tools/CanvasAndTextToggle.h"

namespace scenes {
namespace {

// The ad unit ids of the four formats; the local ad network serves any id.
const services::AdUnitSet kAdUnitIds{"local-interstitial", "local-rewarded", "local-banner", "local-mrec"};

}  // namespace

void BuildBootScene(engine::World& world) {
    // The loader comes first, so the stored record is in place before anything reads it.
    world.CreateGameObject("YG2Initializer")->AddComponent<YG::YG2Initializer>();
    BuildStage(world, StageSettings{});

    // The services are created after the loader, so a new one that reads the record belongs in
    // this block and not above it. Each component added here has a game object of its own.
    services::CreateTelemetryServices(world);
    world.CreateGameObject("AppsFlyerAdAndIAPCallbacks")->AddComponent<services::AppsFlyerAdAndIAPCallbacks>();
    world.CreateGameObject("AppUpdateService")->AddComponent<services::AppUpdateService>();
    services::BuildAdServiceObject(world, kAdUnitIds);
    world.CreateGameObject("RewardedAD")->AddComponent<services::RewardedAD>();
    world.CreateGameObject("AdvManager")->AddComponent<services::AdvManager>();
    world.CreateGameObject("CanvasAndTextToggle")->AddComponent<services::CanvasAndTextToggle>();
    world.CreateGameObject("PlaytimeReward")->AddComponent<foundation::PlaytimeReward>();
    world.CreateGameObject("InitScene")->AddComponent<foundation::InitScene>();

    const foundation::TextCatalog texts = foundation::TextCatalog::LoadResource("texts/start_scene");
    engine::Canvas* canvas = ui::MakeScreenCanvas(world, "BootCanvas", 0);
    ui::MakeText(world, "Loading", canvas->transform(), ui::Placement::At({0.5f, 0.5f}, {900, 100}),
                 ui::Localized(texts, "loading"), 56);
}

}  // namespace scenes
