#include "scenes/GameScenes.h"


#include "engine/core/World.h"
#include "foundation/creature_kit/DataInitialization_Zumbrel.h"
#include "foundation/creature_kit/Settings_Zumbrel.h"
#include "foundation/kit/SceneIndex.h"
#include "foundation/kit/Settings.h"
#include "foundation/save/YG2Initializer.h"
#include "hub_world/DataInitialization.h"
#include "scenes/BootScene.h"
#include "scenes/ColourPlatformsScene.h"
#include "scenes/CourseScene.h"
#include "scenes/DrevikScene.h"
#include "scenes/HideSeekScene.h"
#include "scenes/HubCharacterScene.h"
#include "scenes/KillerScenes.h"
#include "scenes/LuckyBlocksScene.h"
#include "scenes/SceneKit.h"
#include "scenes/SingingScene.h"
#include "scenes/StartScene.h"
#include "scenes/ZumbrelScene.h"
#include "scenes/prefabs/SceneKitPrefabs.h"
#include "services/tools/SaveInfoGUI.h"

namespace scenes {
namespace {

// The position is the build index, so the order must follow SceneIndex; swapping two entries would
// give two scenes each other's names. With fewer entries than kSceneCount the rest would be null
// pointers, and with more the code would not compile.
constexpr const char* kNames[kSceneCount] = {
    "Boot",          "Start",          "Hub",            "HideAndSeek",     "PogoCourse1",    "BicycleCourse1",
    "KillerLobby",   "KillerArena",    "PogoCourse2",    "PogoCourse3",     "BicycleCourse2", "BicycleCourse3",
    "UmbrellaCourse1", "UmbrellaCourse2", "UmbrellaCourse3", "Zumbrel",     "Drevik",         "ColourPlatforms",
    "LuckyBlocks",   "DrevikTall",     "Reserved20",     "SingingZumbrel",  "ZumbrelCompetition",
};

// Until a mode's own builder exists, its scene is the bare stage every scene starts from. The
// save loader comes first, so the stored record is in place before anything reads it; it loads
// once per run, whichever scene the run starts in.
void BuildBareScene(engine::World& world) {
    world.CreateGameObject("YG2Initializer")->AddComponent<YG::YG2Initializer>();
    BuildStage(world, StageSettings{});
}

// A hub-era mode's stand-in: the bare stage with the hub-era kit and its start-up.
void BuildBareHubEraScene(engine::World& world) {
    BuildBareScene(world);
    // The kit has to exist before the start-up object, which takes its settings from it.
    HubSceneKit kit = BuildHubSceneKit(world);
    world.CreateGameObject("DataInitialization")->AddComponent<hub::DataInitialization>()->settings = kit.settings;
}

// A creature mode's stand-in: the bare stage with the creature-scene kit and its start-up.
void BuildBareCreatureScene(engine::World& world) {
    BuildBareScene(world);
    CreatureSceneKit kit = BuildCreatureSceneKit(world);
    world.CreateGameObject("DataInitialization_Zumbrel")->AddComponent<foundation::DataInitialization_Zumbrel>()->_settings =
        kit.settings;
}

bool IsCreatureScene(int buildIndex) {
    switch (SceneIndex(buildIndex)) {
        case SceneIndex::Zumbrel:
        case SceneIndex::Drevik:
        case SceneIndex::SingingZumbrel:
        case SceneIndex::ZumbrelCompetition: return true;
        default: return false;
    }
}

bool IsReserved(int buildIndex) {
    return buildIndex == ToInt(SceneIndex::Reserved20);
}

}  // namespace

// Returns a string literal, which the caller neither owns nor frees. Both bounds are checked, so
// -1 and 23 give an empty string and not a read outside the table.
const char* SceneName(int buildIndex) {
    return buildIndex >= 0 && buildIndex < kSceneCount ? kNames[buildIndex] : "";
}

// Each call subscribes another handler, and the handler keeps a reference to the world, so call
// this once per world.
void RegisterGameScenes(engine::World& world) {
    // The save-status window makes itself once the run's first scene has loaded.
    world.sceneLoaded().Subscribe([&world](int) { services::SaveInfoGUI::CreateGUI(world); });
    for (int i = 0; i < kSceneCount; ++i) {
        // The reserved test comes first, so index 20 gets the bare stage with neither kit.
        void (*build)(engine::World&) = IsReserved(i)         ? BuildBareScene
                                     : IsCreatureScene(i) ? BuildBareCreatureScene
                                                          : BuildBareHubEraScene;
        world.RegisterScene(i, kNames[i], build);
    }
    world.RegisterScene(ToInt(SceneIndex::Boot), kNames[0], BuildBootScene);
    world.RegisterScene(ToInt(SceneIndex::Start), kNames[1], BuildStartScene);
    world.RegisterScene(ToInt(SceneIndex::Hub), kNames[ToInt(SceneIndex::Hub)], BuildHubCharacterScene);
    world.RegisterScene(ToInt(SceneIndex::HideAndSeek), kNames[ToInt(SceneIndex::HideAndSeek)], BuildHideSeekScene);
    world.RegisterScene(ToInt(SceneIndex::Zumbrel), kNames[ToInt(SceneIndex::Zumbrel)], BuildZumbrelScene);
    world.RegisterScene(ToInt(SceneIndex::Drevik), kNames[ToInt(SceneIndex::Drevik)], BuildDrevikScene);
    world.RegisterScene(ToInt(SceneIndex::DrevikTall), kNames[ToInt(SceneIndex::DrevikTall)], BuildDrevikTallScene);
    world.RegisterScene(ToInt(SceneIndex::KillerLobby), kNames[ToInt(SceneIndex::KillerLobby)], BuildKillerLobbyScene);
    world.RegisterScene(ToInt(SceneIndex::KillerArena), kNames[ToInt(SceneIndex::KillerArena)], BuildKillerArenaScene);
    world.RegisterScene(ToInt(SceneIndex::ColourPlatforms), kNames[ToInt(SceneIndex::ColourPlatforms)],
                        BuildColourPlatformsScene);
    world.RegisterScene(ToInt(SceneIndex::LuckyBlocks), kNames[ToInt(SceneIndex::LuckyBlocks)], BuildLuckyBlocksScene);
    world.RegisterScene(ToInt(SceneIndex::SingingZumbrel), kNames[ToInt(SceneIndex::SingingZumbrel)], BuildSingingScene);
    world.RegisterScene(ToInt(SceneIndex::ZumbrelCompetition), kNames[ToInt(SceneIndex::ZumbrelCompetition)],
                        BuildZumbrelCompetitionScene);
    RegisterCourseScenes(world);
}

}  // namespace scenes
