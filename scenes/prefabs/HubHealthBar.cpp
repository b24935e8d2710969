/*
 * Assembles the world-space health display of a character from UI and particle parts, then stores
 * pointers to them in the character's Health, whose fields are the link to the bar, the flames and
 * the hurt clips from then on. The flame sprite is painted before the icon refers to it by name.
 * Everything hangs under the character's own root, so it moves and disappears with the character.
 * The damage popup is separate: one unparented object for a scene, returned to the caller and not
 * tied to a Health.
 */
#include "scenes/prefabs/HubHealthBar.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/audio/ClipGenerator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/DamageNumberSpawner.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PaintedSprites.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "foundation/controls/LookAtCamera.h"
#include "hub_character/BuffObject.h"
#include "hub_character/Health.h"
#include "hub_character/IconPainter.h"
#include "scenes/prefabs/UiElements.h"

namespace scenes::prefabs {
namespace {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using ui::Placement;

// Scales the canvas units below to world size: the 150 x 18 bar comes out 1.5 m wide and 0.18 m
// high.
constexpr float kMetresPerUnit = 0.01f;
constexpr float kBarWidth = 150;   // canvas units
constexpr float kBarHeight = 18;
constexpr float kIconSize = 44;
constexpr const char* kFireSprite = "fire";
constexpr float kDamageNumberHeight = 1.8f;  // metres over the hurt character's feet
const Color kBarFill{0.85f, 0.15f, 0.15f, 1};
const Color kBarBack{0.1f, 0.1f, 0.1f, 0.8f};

// A flame: a red base, an orange body and a yellow heart.
void PaintFire() {
    // The static's initialiser runs on the first call and is skipped afterwards, so a crowd of
    // characters paints the shared sprite once.
    static const bool painted = [] {
        const std::vector<hub::ModelPart> flame{
            {PrimitiveType::Sphere, {0, -0.25f, 0}, {0.9f, 0.7f, 1}, {0.9f, 0.2f, 0.05f, 1}},
            {PrimitiveType::Capsule, {0, 0.05f, 0}, {0.55f, 0.55f, 1}, {0.98f, 0.5f, 0.08f, 1}},
            {PrimitiveType::Capsule, {0, -0.1f, 0}, {0.3f, 0.3f, 1}, {1, 0.9f, 0.3f, 1}},
        };
        return engine::PaintedSprites::Paint(kFireSprite, hub::PaintIcon(flame));
    }();
    (void)painted;
}

}  // namespace

void AddHealthBar(hub::Health* health, float height) {
    PaintFire();
    GameObject* root = health->gameObject();
    engine::World& world = root->world();
    // Build brackets nest: the character builders call this inside their own, so this BeginBuild
    // needs its matching EndBuild on the way out.
    world.BeginBuild();
    GameObject* canvasObject = world.CreateGameObject("HealthBarCanvas", root->transform());
    canvasObject->transform()->SetLocalPosition({0, height, 0});
    canvasObject->transform()->SetLocalScale({kMetresPerUnit, kMetresPerUnit, kMetresPerUnit});
    // Leaves an icon's width on both sides of the centred bar: 150 + 2 * 44 = 238 units, or 2.38
    // m.
    canvasObject->AddComponent<engine::RectTransform>()->SetSizeDelta({kBarWidth + 2 * kIconSize, kIconSize});
    canvasObject->AddComponent<engine::Canvas>()->renderMode = engine::RenderMode::WorldSpace;
    canvasObject->AddComponent<foundation::LookAtCamera>()->normalFacing = true;
    canvasObject->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;

    // The range is read from maxHealth now. Set maxHealth before this call, since nothing here
    // adjusts the slider to a later change.
    engine::Slider* bar = ui::MakeSlider(world, "HealthBar", canvasObject->transform(),
                                         Placement::At({0.5f, 0.5f}, {kBarWidth, kBarHeight}), 0, health->maxHealth);
    bar->interactable = false;
    if (auto* track = bar->gameObject()->GetComponent<engine::Image>()) track->color = kBarBack;
    if (engine::RectTransform* fill = bar->fillRect.Get())
        if (auto* image = fill->gameObject()->GetComponent<engine::Image>()) image->color = kBarFill;
    // Hide the handle before dropping the reference, because the reference is the way to reach it.
    // Without a handle the slider reads as a plain bar.
    if (engine::RectTransform* handle = bar->handleRect.Get()) handle->gameObject()->SetActive(false);
    bar->handleRect = nullptr;
    bar->SetValue(health->maxHealth);

    // The fire icon left of the bar, faded out until the character burns.
    GameObject* icon = ui::MakeRect(world, "FireIcon", bar->transform(),
                                    Placement::At({0, 0.5f}, {kIconSize, kIconSize}, {-kIconSize * 0.6f, 0}))
                           ->gameObject();
    engine::Image* picture = ui::MakeImage(world, "Picture", icon->transform(), Placement::Fill(), Color::White());
    picture->sprite = kFireSprite;
    picture->raycastTarget = false;
    auto* buff = icon->AddComponent<hub::BuffObject>();
    buff->image = picture;

    // Flames on the body.
    GameObject* flames = world.CreateGameObject("Flames", root->transform());
    // Scales with the bar's height: a bar at 2.55 m puts the flames at about 1.15 m, on the torso.
    flames->transform()->SetLocalPosition({0, height * 0.45f, 0});
    auto* fire = flames->AddComponent<engine::ParticleSystem>();
    fire->playOnAwake = false;
    fire->loop = true;
    fire->duration = 1;
    fire->rateOverTime = 25;
    fire->startLifetime = {0.5f, 0.8f};
    fire->startSize = {0.2f, 0.35f};
    fire->startColor = {1, 0.5f, 0.1f, 0.9f};
    // Negative gravity makes the flames rise instead of fall.
    fire->gravityModifier = -0.15f;
    fire->shapeRadius = 0.35f;
    fire->endSizeMultiplier = 0.2f;
    fire->endAlphaMultiplier = 0;

    // The one buff object serves twice, as the fire icon and as the sole entry of the buff list.
    health->_healthSlider = bar;
    health->_fireHealthObject = buff;
    health->_allBuffsObjects = {buff};
    health->_fireParticle = fire;
    health->_hitClips = {engine::ClipGenerator::Chirp("Hurt1", 520, 260, 0.15f, 0.3f),
                         engine::ClipGenerator::Chirp("Hurt2", 460, 200, 0.18f, 0.3f)};
    world.EndBuild();
}

engine::DamageNumberSpawner* BuildDamagePopup(engine::World& world) {
    world.BeginBuild();
    auto* popup = world.CreateGameObject("DamagePopup")->AddComponent<engine::DamageNumberSpawner>();
    popup->lifetimeSeconds = 0.9f;
    popup->riseMetres = 1.2f;
    popup->size = 0.5f;
    popup->fadeShare = 0.4f;
    popup->spreadMetres = 0.3f;
    popup->offset = {0, kDamageNumberHeight, 0};
    world.EndBuild();
    return popup;
}

}  // namespace scenes::prefabs
