/*
 * Builds the interface and managers that a scene needs around its game, in a hub and a creature
 * version. BuildShared makes the common part: gravity, sounds, music, the canvas with its HUD, and
 * the settings page. Each kit then adds its own text, page and pause managers under the same root,
 * so BuildShared has to run first. The hub kit goes on to add a notification stack, the creature
 * kit an advertisement page and a toast line. The two prefab functions at the end build one
 * message object per call, driven by animator controllers that all their copies share.
 */
#include "scenes/prefabs/SceneKitPrefabs.h"

#include <functional>
#include <memory>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/creature_kit/Message_Zumbrel.h"
#include "foundation/creature_kit/PageManager_Zumbrel.h"
#include "foundation/creature_kit/PauseManager_Zumbrel.h"
#include "foundation/creature_kit/Settings_Zumbrel.h"
#include "foundation/kit/MessageType.h"
#include "foundation/kit/MessageView.h"
#include "foundation/kit/Notification.h"
#include "foundation/kit/NotificationManager.h"
#include "foundation/kit/Page.h"
#include "foundation/kit/PageManager.h"
#include "foundation/kit/PauseManager.h"
#include "foundation/kit/Settings.h"
#include "foundation/kit/UISound.h"
#include "foundation/kit/WorldCharacteristic.h"
#include "foundation/texts/TextCatalog.h"
#include "foundation/texts/UTF.h"
#include "foundation/texts/UTF_Zumbrel.h"
#include "scenes/prefabs/InterfaceSoundClips.h"
#include "scenes/prefabs/UiElements.h"

namespace scenes {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::World;
using ui::Placement;

constexpr const char* kKitTexts = "texts/scene_kit";
constexpr int kKitCanvasOrder = 50;  // above a mode's own interface

// Slider ranges of the settings page.
constexpr float kMinSensitivity = 50, kMaxSensitivity = 500;

// Text colours per MessageType value of the notification stack.
constexpr engine::Color kDefaultColor{1, 1, 1, 1};
constexpr engine::Color kSuccessColor{0.45f, 0.92f, 0.45f, 1};
constexpr engine::Color kErrorColor{1, 0.42f, 0.36f, 1};

// Seconds a notification card stays up before it removes itself.
constexpr float kCardSeconds = 2.5f;
// Seconds of a notice line's hide animation.
constexpr float kViewHideSeconds = 0.35f;

void PlayClick() {
    // The manager is looked up at each click; without one the click is silent.
    if (foundation::UISound* sound = foundation::UISound::manager.Get()) sound->PlayClick(true);
}

engine::AnimatorControllerPtr CardController() {
    // Built on the first call and then shared by every card.
    static const engine::AnimatorControllerPtr controller = [] {
        auto c = std::make_shared<engine::AnimatorController>("NotificationCard");
        // The event sits at 1.0, the end of the state, so the length of the state is the life of
        // the card: with 2.5 seconds the hide event comes 2.5 seconds after the state starts.
        c->AddState("Show", kCardSeconds).AddEvent(1.0f, foundation::Notification::kHideEvent);
        return c;
    }();
    return controller;
}

engine::AnimatorControllerPtr MessageViewController() {
    static const engine::AnimatorControllerPtr controller = [] {
        using foundation::MessageView;
        auto c = std::make_shared<engine::AnimatorController>("MessageView");
        c->AddTrigger(MessageView::kShowTrigger);
        c->AddTrigger(MessageView::kHideTrigger);
        // Hidden and Shown loop, so the line rests in either of them until a trigger arrives.
        c->AddState("Hidden", 1, true);
        c->AddState("Shown", 1, true);
        // The hide event is raised when the 0.35 seconds are over and not when hiding begins, so
        // the line can finish its animation first.
        c->AddState("Hiding", kViewHideSeconds).AddEvent(1.0f, MessageView::kHideEvent);
        // Starting from any state lets a new message interrupt a line that is still hiding and
        // show it again.
        c->AddAnyStateTransition("Shown").When(MessageView::kShowTrigger);
        c->AddAnyStateTransition("Hiding").When(MessageView::kHideTrigger);
        // Leaves at the very end of Hiding. An earlier exit could skip the hide event, which also
        // sits at the end.
        c->AddTransition("Hiding", "Hidden").ExitTime(1);
        return c;
    }();
    return controller;
}

// One labelled slider row of the settings page, `row` rows below the title.
engine::Slider* MakeSettingRow(World& world, engine::Transform* panel, int row, const std::string& label, float minValue,
                               float maxValue) {
    // Row 0 has its label at -190 and its slider at -240; row 2 has them at -430 and -480. On the
    // 760 high settings page the top edge of the continue button is at -620, so a fourth row, with
    // its slider at -600, would only just fit.
    const float y = -190.0f - 120.0f * float(row);
    ui::MakeText(world, "Label", panel, Placement::At({0.5f, 1}, {760, 44}, {0, y}), label, 36);
    // The object's name contains the translated label and so changes with the language; reach the
    // slider through the panel's field and not by name.
    return ui::MakeSlider(world, label + " Slider", panel, Placement::At({0.5f, 1}, {700, 22}, {0, y - 50}), minValue,
                          maxValue);
}

// What both kits share: world constants, interface sounds, the music, the canvas with its HUD
// and the settings page. `pause` is the kit's pause entry (true pauses, false resumes).
template <class PanelT>
PanelT* BuildShared(World& world, const SceneKitSettings& settings, const foundation::TextCatalog& texts,
                    const std::function<void(bool)>& pause, SceneKitParts& kit) {
    // Everything below hangs under this root, and the kit builders read it back from `kit` to add
    // their managers.
    kit.root = world.CreateGameObject("SceneKit");
    engine::Transform* root = kit.root->transform();

    kit.worldCharacteristic = world.CreateGameObject("WorldCharacteristic", root)
                                  ->AddComponent<foundation::WorldCharacteristic>();
    kit.worldCharacteristic->WORLD_GRAVITY = settings.worldGravity;

    GameObject* soundObject = world.CreateGameObject("UISound", root);
    auto* soundSource = soundObject->AddComponent<engine::AudioSource>();
    // This source has nothing to play by itself; it must stay quiet until a sound is asked for.
    soundSource->playOnAwake = false;
    kit.sound = soundObject->AddComponent<foundation::UISound>();
    AssignInterfaceSoundClips(*kit.sound);

    // Without a music clip no Music object is made, and the settings panel further down is given
    // whatever `kit.music` held before.
    if (settings.music) {
        kit.music = world.CreateGameObject("Music", root)->AddComponent<engine::AudioSource>();
        kit.music->SetClip(settings.music);
        kit.music->SetLoop(true);
        kit.music->playOnAwake = true;
    }

    engine::Canvas* canvas = ui::MakeScreenCanvas(world, "KitCanvas", kKitCanvasOrder, root);
    kit.hud = ui::MakeRect(world, "HUD", canvas->transform(), Placement::Fill())->transform();
    engine::Button* pauseButton =
        ui::MakeButton(world, "PauseButton", kit.hud, Placement::At({1, 1}, {110, 110}, {-90, -90}), "II", 48);
    // The handler keeps its own copy of `pause`, because the parameter is gone by the time anyone
    // clicks.
    pauseButton->onClick.AddListener([pause] {
        PlayClick();
        pause(true);
    });
    kit.pauseButton = pauseButton->gameObject();
    // Pages is a sibling of the HUD and not its child, so switching the HUD off leaves an open
    // page visible. It is also created later, which puts pages in front of the HUD.
    kit.pagesRoot = ui::MakeRect(world, "Pages", canvas->transform(), Placement::Fill())->transform();

    ui::PageFrame frame = ui::MakePage(world, kit.pagesRoot, "SettingsPage", "Settings", {960, 760},
                               ui::Localized(texts, "settingsTitle"));
    kit.settingsPage = frame.page;
    kit.settingsPage->_closeAndOpenObject = {kit.hud->gameObject()};
    // PanelT is the kit's own settings component. It must offer the three slider fields,
    // `_musicSource` and SaveSettings.
    auto* panel = frame.page->gameObject()->AddComponent<PanelT>();
    panel->sensitivity_slider = MakeSettingRow(world, frame.panel, 0, ui::Localized(texts, "sensitivity"),
                                               kMinSensitivity, kMaxSensitivity);
    panel->volume_slider = MakeSettingRow(world, frame.panel, 1, ui::Localized(texts, "volume"), 0, 1);
    panel->musicVolume_slider = MakeSettingRow(world, frame.panel, 2, ui::Localized(texts, "musicVolume"), 0, 1);
    panel->_musicSource = kit.music;
    engine::Button* resume = ui::MakeButton(world, "ContinueButton", frame.panel,
                                            Placement::At({0.5f, 0}, {420, 100}, {0, 90}), ui::Localized(texts, "continue"));
    // The settings are saved before the game resumes. If the panel no longer exists, saving is
    // skipped but the game still resumes, so the player can't get stuck in the pause.
    resume->onClick.AddListener([panelRef = engine::Ref<PanelT>(panel), pause] {
        PlayClick();
        if (PanelT* p = panelRef.Get()) p->SaveSettings();
        pause(false);
    });
    // The page is switched off only after the panel has its sliders, music source and button.
    frame.page->gameObject()->SetActive(false);
    return panel;
}

}  // namespace

HubSceneKit BuildHubSceneKit(World& world, const SceneKitSettings& settings) {
    const foundation::TextCatalog texts = foundation::TextCatalog::LoadResource(kKitTexts);
    HubSceneKit kit;
    // Pause is passed as a plain function and not bound to an object, so the buttons can be wired
    // here although the PauseManager is created a few lines later.
    kit.settings = BuildShared<foundation::Settings>(world, settings, texts, &foundation::PauseManager::Pause, kit);
    engine::Transform* root = kit.root->transform();
    kit.texts = world.CreateGameObject("UTF", root)->AddComponent<foundation::UTF>();
    kit.pages = world.CreateGameObject("PageManager", root)->AddComponent<foundation::PageManager>();
    kit.pause = world.CreateGameObject("PauseManager", root)->AddComponent<foundation::PauseManager>();
    kit.pause->_worldCharacteristics = kit.worldCharacteristic;

    // The notification stack hangs from the top of the screen; each card keeps its own height.
    engine::Transform* canvas = kit.hud->GetParent();
    // Anchor and pivot are both at the top centre, so the stack starts 40 below the screen's edge
    // and extends downwards. Its height of 640 holds six cards of 96 with gaps of 12, which take
    // 636.
    engine::RectTransform* storage =
        ui::MakeRect(world, "Notifications", canvas, {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -40}, {760, 640}});
    auto* layout = storage->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    layout->spacing = 12;
    layout->childAlignment = engine::TextAnchor::UpperCenter;
    layout->childControlHeight = false;
    layout->childForceExpandHeight = false;
    kit.notifications = world.CreateGameObject("NotificationManager", root)->AddComponent<foundation::NotificationManager>();
    // The prefab is the function itself, called with a world to make a fresh card.
    kit.notifications->_notificationPrefab = &NotificationCardPrefab;
    kit.notifications->_storage = storage->transform();
    // The position in this list is the MessageType value, so the order has to follow that enum.
    kit.notifications->_messageColors = {kDefaultColor, kSuccessColor, kErrorColor};
    return kit;
}

CreatureSceneKit BuildCreatureSceneKit(World& world, const SceneKitSettings& settings) {
    const foundation::TextCatalog texts = foundation::TextCatalog::LoadResource(kKitTexts);
    CreatureSceneKit kit;
    // Same order as in the hub kit: the shared part first, since the root, the HUD and the world
    // constants used below come from it.
    kit.settings =
        BuildShared<foundation::Settings_Zumbrel>(world, settings, texts, &foundation::PauseManager_Zumbrel::Pause, kit);
    engine::Transform* root = kit.root->transform();
    kit.texts = world.CreateGameObject("UTF_Zumbrel", root)->AddComponent<foundation::UTF_Zumbrel>();
    // These captions come from a resource of their own, separate from the kit's texts loaded
    // above.
    kit.texts->SetCaptions(foundation::TextCatalog::LoadResource(foundation::UTF_Zumbrel::kCaptionsResource));
    kit.pages = world.CreateGameObject("PageManager_Zumbrel", root)->AddComponent<foundation::PageManager_Zumbrel>();
    kit.pause = world.CreateGameObject("PauseManager_Zumbrel", root)->AddComponent<foundation::PauseManager_Zumbrel>();
    kit.pause->_worldCharacteristics = kit.worldCharacteristic;

    // The page after an advertisement break: the player carries on by moving, Space or the button.
    ui::PageFrame frame = ui::MakePage(world, kit.pagesRoot, "AdvertisementPausePage", "AdvertisementPause", {960, 520},
                               ui::Localized(texts, "adPauseTitle"));
    kit.advertisementPage = frame.page;
    kit.advertisementPage->_closeAndOpenObject = {kit.hud->gameObject()};
    ui::MakeText(world, "Hint", frame.panel, Placement::At({0.5f, 0.5f}, {820, 120}, {0, 10}),
                 ui::Localized(texts, "adPauseHint"), 36);
    engine::Button* carryOn = ui::MakeButton(world, "ContinueButton", frame.panel,
                                             Placement::At({0.5f, 0}, {420, 100}, {0, 90}), ui::Localized(texts, "continue"));
    // Looks the manager up when clicked and captures nothing; with no manager present the button
    // only makes its sound.
    carryOn->onClick.AddListener([] {
        PlayClick();
        if (foundation::PauseManager_Zumbrel* pause = foundation::PauseManager_Zumbrel::instance.Get())
            pause->ForwardPauseAd();
    });
    frame.page->gameObject()->SetActive(false);

    // The toast line sits above the middle of the screen.
    engine::Transform* canvas = kit.hud->GetParent();
    engine::RectTransform* toastRect =
        ui::MakeRect(world, "Toast", canvas, Placement::At({0.5f, 0.72f}, {1400, 90}));
    // The toast hangs on the canvas beside the HUD and the pages, so it can still be seen when the
    // HUD is switched off.
    kit.toast = toastRect->gameObject()->AddComponent<foundation::Message_Zumbrel>();
    engine::Text* line = ui::MakeText(world, "MessageText", toastRect->transform(), Placement::Fill(), "", 52);
    line->bold = true;
    line->outlineWidth = 0.2f;
    kit.toast->messageText = line;
    return kit;
}

GameObject* NotificationCardPrefab(World& world) {
    engine::Image* card = ui::MakeImage(world, "Notification", nullptr, Placement::At({0.5f, 1}, {760, 96}),
                                        ui::Palette::kPanel);
    // Neither the card nor its icon takes the pointer, so a notification doesn't block the buttons
    // under it.
    card->raycastTarget = false;
    engine::Image* icon =
        ui::MakeImage(world, "Icon", card->transform(), {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {20, 0}, {64, 64}},
                      engine::Color::White());
    icon->preserveAspect = true;
    icon->raycastTarget = false;
    // The text stretches with the card, 124 narrower and shifted 52 to the right. On a card of 760
    // it is 636 wide and runs from 114 to 750, which clears the icon that ends at 20 + 64 = 84.
    engine::Text* message = ui::MakeText(world, "Message", card->transform(),
                                         {{0, 0}, {1, 1}, {0.5f, 0.5f}, {52, 0}, {-124, -12}}, "", 32,
                                         engine::TextAnchor::MiddleLeft);
    // The animator sits on the same object as the Notification, which is where the hide event at
    // the end of its state has to arrive.
    card->gameObject()->AddComponent<engine::Animator>()->SetController(CardController());
    auto* notification = card->gameObject()->AddComponent<foundation::Notification>();
    notification->_iconMessage = icon;
    notification->_message = message;
    return card->gameObject();
}

GameObject* MessageViewPrefab(World& world) {
    engine::Text* text = ui::MakeText(world, "MessageView", nullptr, Placement::At({0.5f, 0.85f}, {1200, 80}), "", 48);
    text->bold = true;
    text->outlineWidth = 0.2f;
    // Only the text component is switched off, not the object, so the animator stays active and
    // can still receive the show trigger.
    text->SetEnabled(false);
    text->gameObject()->AddComponent<engine::Animator>()->SetController(MessageViewController());
    text->gameObject()->AddComponent<foundation::MessageView>();
    return text->gameObject();
}

}  // namespace scenes
