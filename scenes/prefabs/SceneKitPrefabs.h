// The kit every scene of the game stands on, as prefabs the scene builders reuse: the scene's world
// constants, interface sounds, text utility, page manager and pages (the settings page with its
// three sliders among them), the pause with its heads-up button, and the scene's notices: the
// notification stack in hub-era scenes, the toast line in creature scenes.
//
// A mode's builder calls one of the two kit builders while it builds its scene, then wires what
// the kit cannot know: its characters' characteristics into `settings`, its start-up component
// (which calls settings->InitializationSettings()), its own pages under `pagesRoot` (built in the
// same scene build, so the page manager gathers them) and its own widgets under `hud`.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/World.h"

namespace engine {
class AudioSource;
class GameObject;
class Transform;
}  // namespace engine

namespace foundation {
class Message_Zumbrel;
class NotificationManager;
class Page;
class PageManager;
class PageManager_Zumbrel;
class PauseManager;
class PauseManager_Zumbrel;
class Settings;
class Settings_Zumbrel;
class UISound;
class UTF;
class UTF_Zumbrel;
class WorldCharacteristic;
}  // namespace foundation

namespace scenes {

struct SceneKitSettings {
    float worldGravity = 9.81f;   // the scene's WorldCharacteristic.WORLD_GRAVITY, m/s²
    engine::AudioClipPtr music;   // the scene's music loop; none: the scene has no music source
};

// The parts both kits share.
struct SceneKitParts {
    engine::GameObject* root = nullptr;  // "SceneKit": everything below is under it
    foundation::WorldCharacteristic* worldCharacteristic = nullptr;
    foundation::UISound* sound = nullptr;
    engine::AudioSource* music = nullptr;           // nullptr without SceneKitSettings::music
    engine::Transform* hud = nullptr;               // heads-up display (hidden while a page is open)
    engine::GameObject* pauseButton = nullptr;      // in the HUD; opens the settings page and pauses
    engine::Transform* pagesRoot = nullptr;         // parent of the scene's pages
    foundation::Page* settingsPage = nullptr;       // the page "Settings"
};

struct HubSceneKit : SceneKitParts {
    foundation::UTF* texts = nullptr;
    foundation::PageManager* pages = nullptr;
    foundation::PauseManager* pause = nullptr;
    foundation::Settings* settings = nullptr;
    foundation::NotificationManager* notifications = nullptr;
};

struct CreatureSceneKit : SceneKitParts {
    foundation::UTF_Zumbrel* texts = nullptr;
    foundation::PageManager_Zumbrel* pages = nullptr;
    foundation::PauseManager_Zumbrel* pause = nullptr;
    foundation::Settings_Zumbrel* settings = nullptr;
    foundation::Message_Zumbrel* toast = nullptr;
    foundation::Page* advertisementPage = nullptr;  // the page "AdvertisementPause"
};

// The kit of the hub-era scenes (hub, courses, hide-and-seek, killer, the start scene).
HubSceneKit BuildHubSceneKit(engine::World& world, const SceneKitSettings& settings = {});
// The kit of the creature scenes (Zumbrel mode, competition, singing mode, Drevik climb).
CreatureSceneKit BuildCreatureSceneKit(engine::World& world, const SceneKitSettings& settings = {});

// Prefab of one notification card (icon, text and the animation that ends with "Hide").
engine::GameObject* NotificationCardPrefab(engine::World& world);
// Prefab of a notice line with its animator (MessageView): hidden until its "Show" trigger.
engine::GameObject* MessageViewPrefab(engine::World& world);

}  // namespace scenes
