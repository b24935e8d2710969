/*
 * Lays out a course with a start platform, a gap and a finish block, and wires the objects that
 * run the colour game on it. The common mini-game stage is built first because its HUD carries the
 * countdown panels. Below the course lie a trigger volume and a lower floor. The markers, texts
 * and panels are created next and then handed to ColoredPlatformsPlays, which also receives the
 * palette, the timings and a function for making tiles; Core finally gets that component as its
 * current game.
 */
#include "scenes/ColourPlatformsScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/texts/TextCatalog.h"
#include "minigames/colour_platforms/ArrowTarget.h"
#include "minigames/colour_platforms/ColorPlatform.h"
#include "minigames/colour_platforms/ColoredPlatformsPlays.h"
#include "minigames/colour_platforms/Core.h"
#include "minigames/colour_platforms/FallCatcher.h"
#include "minigames/colour_platforms/ProcessingPlatforms.h"
#include "scenes/MiniGameStage.h"
#include "scenes/prefabs/UiElements.h"

namespace scenes {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

// ---- values of the scene --------------------------------------------------------------------------
constexpr float kTileThickness = 0.3f;
const Vector3 kStartSize{10, 1, 6};  // the start platform (the stage's ground) around the origin
// Half a unit below zero with a height of 1 puts the block's top at y 0. Its depth of 6 spans z 10
// to 16, while the start platform ends at z 3, so a gap of 7 lies between them.
const Vector3 kFinishCentre{0, -0.5f, 13};
const Vector3 kFinishSize{10, 1, 6};
const Vector3 kLowerFloorCentre{0, -12.5f, 6};
// With a height of 4 the volume spans y -8 to -4. The lower floor's top is at -12, so a falling
// body meets the volume before it can land.
const Vector3 kCatchCentre{0, -6, 6};
const Vector3 kCatchSize{80, 4, 80};
// All four places lie on the start platform, which reaches 5 along x and 3 along z from the
// origin.
const Vector3 kBots[] = {{-3, 0, -1}, {-1.5f, 0, -2}, {1.5f, 0, -2}, {3, 0, -1}};
constexpr float kTimeToNextColor = 3;
constexpr float kTimeToHide = 5;
const Color kStartColor{0.75f, 0.75f, 0.8f, 1};
const Color kFinishColor{0.95f, 0.95f, 0.95f, 1};
const Color kLowerFloorColor{0.25f, 0.35f, 0.6f, 1};
const Color kMarkerColor{1, 0.9f, 0.1f, 1};

struct PaletteEntry {
    // Looked up in the scene's texts to get the name shown to the player, so a new colour needs an
    // entry there too.
    const char* key;
    Color color;
};
const PaletteEntry kPalette[] = {
    {"red", {0.9f, 0.2f, 0.2f, 1}},    {"blue", {0.2f, 0.4f, 0.95f, 1}},   {"green", {0.25f, 0.8f, 0.3f, 1}},
    {"yellow", {0.98f, 0.85f, 0.2f, 1}}, {"purple", {0.65f, 0.3f, 0.85f, 1}},
};

GameObject* Tile(engine::World& world) {
    GameObject* root = world.CreateGameObject("ColorPlatform");
    root->layer = prefabs::kHubGroundLayer;
    GameObject* body = world.CreateGameObject("Tile", root->transform());
    // Half the thickness down, so the tile fills y -0.3 to 0 and the root's own position is the
    // height of the walking surface.
    body->transform()->SetLocalPosition({0, -kTileThickness * 0.5f, 0});
    body->transform()->SetLocalScale({1, kTileThickness, 1});
    body->AddComponent<engine::MeshRenderer>();
    auto* box = root->AddComponent<engine::BoxCollider>();
    // The thickness scale sits on the child alone and does not reach the root, so the collider
    // repeats the size and offset itself; change both together.
    box->SetSize({1, kTileThickness, 1});
    box->SetCenter({0, -kTileThickness * 0.5f, 0});
    root->AddComponent<minigames::ColorPlatform>()->boxCollider = box;
    return root;
}

}  // namespace

void BuildColourPlatformsScene(engine::World& world) {
    MiniGameStageSettings settings;
    settings.groundSize = kStartSize;
    settings.groundColor = kStartColor;
    settings.spawnCentre = {0, 0, -1};
    settings.bots.assign(std::begin(kBots), std::end(kBots));
    MiniGameStage stage = BuildMiniGameStage(world, settings);
    const foundation::TextCatalog texts = foundation::TextCatalog::LoadResource("texts/colour_platforms");

    MiniGameBlock(world, "Finish", kFinishCentre, kFinishSize, kFinishColor);
    MiniGameBlock(world, "LowerFloor", kLowerFloorCentre, {80, 1, 80}, kLowerFloorColor);
    GameObject* catchVolume = world.CreateGameObject("FallCatcher");
    catchVolume->transform()->SetPosition(kCatchCentre);
    auto* catchBox = catchVolume->AddComponent<engine::BoxCollider>();
    catchBox->SetSize(kCatchSize);
    // As a trigger it detects bodies passing through without holding them up like a floor.
    catchBox->SetIsTrigger(true);
    catchVolume->AddComponent<minigames::FallCatcher>();

    world.BeginBuild();
    GameObject* finish = world.CreateGameObject("FinishPoint");
    // Lifts the point from the block's centre to its top face, at y 0.
    finish->transform()->SetPosition(kFinishCentre + Vector3{0, 0.5f, 0});
    GameObject* anchor = world.CreateGameObject("PlatformPoint");
    anchor->transform()->SetPosition(kPlatformAnchor);

    // The floor marker.
    GameObject* marker = world.CreateGameObject("ArrowTarget");
    // Raised slightly so that the thin disc lies above a surface at y 0 and not inside it.
    marker->transform()->SetPosition({0, 0.05f, 0});
    GameObject* markerBody = world.CreateGameObject("Body", marker->transform());
    markerBody->transform()->SetLocalScale({0.8f, 0.02f, 0.8f});
    auto* markerMesh = markerBody->AddComponent<engine::MeshRenderer>();
    markerMesh->primitive = engine::PrimitiveType::Cylinder;
    markerMesh->material().color = kMarkerColor;
    auto* arrow = marker->AddComponent<minigames::ArrowTarget>();
    arrow->targetBody = markerBody;

    // The two countdown panels at the top of the screen.
    using ui::Placement;
    engine::Image* nextPanel = ui::MakeImage(world, "PanelTimeToNextColor", stage.kit.hud,
                                             Placement::At({0.5f, 1}, {700, 150}, {0, -110}), ui::Palette::kPanel);
    ui::MakeText(world, "NextColor", nextPanel->transform(), Placement::At({0.5f, 1}, {680, 60}, {0, -40}),
                 ui::Localized(texts, "nextColor"), 40);
    engine::Text* nextTimer = ui::MakeText(world, "TimerToNextColor", nextPanel->transform(),
                                           Placement::At({0.5f, 0}, {680, 70}, {0, 45}), "", 56);
    engine::Image* hidePanel = ui::MakeImage(world, "PanelTimeToHide", stage.kit.hud,
                                             Placement::At({0.5f, 1}, {900, 190}, {0, -130}), ui::Palette::kPanel);
    engine::Text* colourName = ui::MakeText(world, "ColorName", hidePanel->transform(),
                                            Placement::At({0.5f, 1}, {860, 70}, {0, -45}), "", 44);
    engine::Image* colourImage =
        ui::MakeImage(world, "ColorImage", hidePanel->transform(), Placement::At({0, 0}, {90, 90}, {70, 60}), Color::White());
    engine::Text* hideTimer = ui::MakeText(world, "TimerToHide", hidePanel->transform(),
                                           Placement::At({0.5f, 0}, {680, 80}, {0, 55}), "", 60);
    // Both panels take up the same strip at the top centre, so they start with only the
    // next-colour one visible.
    hidePanel->gameObject()->SetActive(false);

    GameObject* game = world.CreateGameObject("ColoredPlatformsPlays");
    game->AddComponent<minigames::ProcessingPlatforms>();
    auto* plays = game->AddComponent<minigames::ColoredPlatformsPlays>();
    plays->finish = finish->transform();
    // Each colour is stored together with its translated name, so the two cannot drift apart in
    // order.
    for (const PaletteEntry& p : kPalette) plays->colorsData.push_back({p.color, texts.Get(p.key)});
    // Rows come first, then columns; swapping them would turn the grid.
    plays->dimensions = {kPlatformRows, kPlatformColumns};
    plays->timeToNextColor = kTimeToNextColor;
    plays->timeToHide = kTimeToHide;
    plays->_timerToNextColor = nextTimer;
    plays->_colorName = colourName;
    plays->_colorImage = colourImage;
    plays->_timerToHide = hideTimer;
    plays->_panelTimeToNextColor = nextPanel->gameObject();
    plays->_panelTimeToHide = hidePanel->gameObject();
    plays->_platformPoint = anchor->transform();
    // The function itself is passed, not a finished tile, so no platform is created here and each
    // call makes a separate one.
    plays->platformTemplate = Tile;
    plays->arrowTarget = arrow;
    // Added last, when the fields of plays set here are already filled in.
    game->AddComponent<minigames::Core>()->currentPlays = plays;
    world.EndBuild();
}

}  // namespace scenes
