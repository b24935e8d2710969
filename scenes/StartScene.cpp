/*
 * Fills the world in one pass, leaving the menu to run on button clicks. The stage and hub scene
 * kit come first, because the data initializer is handed the settings object that the kit returns.
 * The canvas then gets its headings and a two-column grid laid out from kStartMenu. A click
 * reaches the SetScene component on the same button, which opens the scene.
 */
#include "scenes/StartScene.h"

#include <string>

#include "engine/audio/ClipGenerator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "foundation/kit/SetScene.h"
#include "foundation/kit/Settings.h"
#include "foundation/kit/UISound.h"
#include "foundation/save/YG2Initializer.h"
#include "foundation/texts/TextCatalog.h"
#include "hub_world/DataInitialization.h"
#include "scenes/SceneKit.h"
#include "scenes/prefabs/SceneKitPrefabs.h"
#include "scenes/prefabs/ServicesPrefabs.h"
#include "scenes/prefabs/UiElements.h"

namespace scenes {
namespace {

using ui::Placement;

constexpr int kColumns = 2;
constexpr engine::Vector2 kButtonSize{600, 110};
constexpr float kColumnSpacing = 660;  // centre to centre
constexpr float kRowSpacing = 130;
constexpr float kFirstRowY = 170;      // from the screen's centre

// The function-local static generates the clip on the first call and hands the same clip to later
// ones.
engine::AudioClipPtr MenuTheme() {
    static const engine::AudioClipPtr theme =
        engine::ClipGenerator::MelodyLoop("start_theme", 96, {60, 64, 67, 72, 67, 64, 62, -1, 62, 65, 69, 74, 69, 65, 64, -1},
                                          1.0f, 0.25f);
    return theme;
}

}  // namespace

void BuildStartScene(engine::World& world) {
    world.CreateGameObject("YG2Initializer")->AddComponent<YG::YG2Initializer>();
    BuildStage(world, StageSettings{});

    SceneKitSettings kitSettings;
    // Must be set before BuildHubSceneKit, which receives these settings.
    kitSettings.music = MenuTheme();
    HubSceneKit kit = BuildHubSceneKit(world, kitSettings);
    world.CreateGameObject("DataInitialization")->AddComponent<hub::DataInitialization>()->settings = kit.settings;

    const foundation::TextCatalog texts = foundation::TextCatalog::LoadResource("texts/start_scene");
    engine::Canvas* canvas = ui::MakeScreenCanvas(world, "MenuCanvas", 0);
    engine::Transform* menu = canvas->transform();
    engine::Text* title =
        ui::MakeText(world, "Title", menu, Placement::At({0.5f, 1}, {1400, 140}, {0, -120}), ui::Localized(texts, "title"), 96);
    title->bold = true;
    title->outlineWidth = 0.2f;
    ui::MakeText(world, "ChooseMode", menu, Placement::At({0.5f, 1}, {1400, 70}, {0, -250}),
                 ui::Localized(texts, "chooseMode"), 44);

    // Counts grid places separately from the build indices, which have gaps and are not in order.
    int slot = 0;
    for (const StartMenuEntry& entry : kStartMenu) {
        const int column = slot % kColumns;
        const int row = slot / kColumns;
        ++slot;
        // Columns sit at -330 and 330. Slot 4 gives column 0, row 2, so y = 170 - 260 = -90.
        // Twelve entries fill six rows, the last centred at -480 with its lower edge at -535;
        // another row needs tighter spacing.
        const engine::Vector2 offset{(float(column) - 0.5f) * kColumnSpacing, kFirstRowY - kRowSpacing * float(row)};
        engine::Button* button = ui::MakeButton(world, std::string("Mode") + std::to_string(entry.buildIndex), menu,
                                                Placement::At({0.5f, 0.5f}, kButtonSize, offset),
                                                ui::Localized(texts, entry.labelKey));
        auto* setScene = button->gameObject()->AddComponent<foundation::SetScene>();
        setScene->scene = entry.buildIndex;
        // The Ref is resolved at click time, so a destroyed SetScene makes the click do nothing.
        button->onClick.AddListener([target = engine::Ref<foundation::SetScene>(setScene)] {
            if (foundation::UISound* sound = foundation::UISound::manager.Get()) sound->PlayClick(true);
            if (foundation::SetScene* s = target.Get()) s->OpenScene();
        });
    }
    BuildStartSceneServices(world);
}

}  // namespace scenes
