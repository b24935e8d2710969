/*
 * Builds ladders and equips a player to climb them. Both sides meet through one physics layer: a
 * ladder's collider is put on it, the player's climbing component gets a mask for it, and the
 * player's ground test has it removed. The climbing component is filled in by hand with its probe,
 * puff, strength and colours, then with the HUD widgets if there is a canvas. The returned kit
 * points at the same component and widgets.
 */
#include "scenes/prefabs/ClimbPrefabs.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/participant/ClimbSteps.h"
#include "foundation/participant/PlayerController_Zumbrel.h"
#include "foundation/texts/TextCatalog.h"
#include "scenes/prefabs/UiElements.h"
#include "scenes/prefabs/ZumbrelPlayer.h"

namespace scenes::prefabs {
namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

// ---- values of the prefabs ------------------------------------------------------------------------
constexpr float kBoardDepth = 0.2f;       // metres
// The first rung is half a spacing up: a ladder of 8 m gets rungs at 0.2, 0.6 and so on up to 7.8,
// twenty in all.
constexpr float kRungSpacing = 0.4f;      // metres
constexpr float kRailWidth = 0.1f;
const Color kWood{0.55f, 0.36f, 0.2f, 1};
const Color kRung{0.75f, 0.55f, 0.32f, 1};
// The probe sits just in front of the chest, outside the board the body presses against (a probe
// centred inside a board can miss it). When it clears a ladder's top by its reach, the feet are
// just above that top, so the player walks off onto the platform there.
const Vector3 kEyeOffset{0, 0.6f, 0.2f};
const Color kAutoOff{1, 1, 1, 0.8f};
const Color kAutoOn{0.36f, 0.85f, 0.45f, 0.95f};
const Color kPanel{0, 0, 0, 0.35f};

// Adds a coloured cube under `parent`. Passing false to SetParent keeps the cube's local values
// rather than its world pose, and the position and size set next are in the parent's space.
void Box(engine::World& world, const char* name, engine::Transform* parent, Vector3 localPosition, Vector3 size,
         Color color) {
    engine::GameObject* part = engine::MeshRenderer::CreatePrimitive(world, engine::PrimitiveType::Cube, name);
    part->transform()->SetParent(parent, false);
    part->transform()->SetLocalPosition(localPosition);
    part->transform()->SetLocalScale(size);
    part->GetComponent<engine::MeshRenderer>()->material().color = color;
}

}  // namespace

// The ladder's origin is the centre of its foot, so everything on it is raised by half its own
// height or measured up from 0. `bottom` and the turn are set in world space, also when there is a
// parent.
engine::GameObject* BuildLadder(engine::World& world, const LadderLayout& l, engine::Transform* parent) {
    // AddClimbing names the layer as well, so the two can be called in either order.
    engine::Layers::SetLayerName(kLadderLayer, kLadderLayerName);
    world.BeginBuild();
    engine::GameObject* ladder = world.CreateGameObject("Ladder", parent);
    // The layer goes on the object that holds the collider, as that is what layer masks filter by.
    ladder->layer = kLadderLayer;
    ladder->transform()->SetPosition(l.bottom);
    ladder->transform()->SetEulerAngles({0, l.yawDegrees, 0});
    auto* board = ladder->AddComponent<engine::BoxCollider>();
    board->SetSize({l.width, l.height, kBoardDepth});
    board->SetCenter({0, l.height * 0.5f, 0});

    engine::Transform* t = ladder->transform();
    // The rails are pulled in by their own width: at width 1.2 their centres are at ±0.55 and
    // their outer sides at ±0.6, flush with the board. The rungs sit on the -z face, the one that
    // is climbed.
    for (float side : {-0.5f, 0.5f})
        Box(world, "Rail", t, {side * (l.width - kRailWidth), l.height * 0.5f, 0}, {kRailWidth, l.height, kBoardDepth}, kWood);
    for (float y = kRungSpacing * 0.5f; y < l.height; y += kRungSpacing)
        Box(world, "Rung", t, {0, y, -kBoardDepth * 0.5f}, {l.width - kRailWidth, 0.06f, 0.08f}, kRung);
    world.EndBuild();
    return ladder;
}

// Needs `player.root` and `player.controller` to exist already. `hudCanvas` may be null: the
// climbing still gets set up, but the kit's three widget pointers and the matching fields of the
// component are left unset.
ClimbKit AddClimbing(engine::World& world, const ZumbrelPlayerRig& player, engine::Transform* hudCanvas,
                     const foundation::TextCatalog& texts, float defaultStrength) {
    engine::Layers::SetLayerName(kLadderLayer, kLadderLayerName);
    world.BeginBuild();
    ClimbKit kit;
    engine::GameObject* eye = world.CreateGameObject("LadderEye", player.root->transform());
    eye->transform()->SetLocalPosition(kEyeOffset);

    engine::GameObject* puffObject = world.CreateGameObject("GroundEffect", player.root->transform());
    auto* puff = puffObject->AddComponent<engine::ParticleSystem>();
    // Neither starts by itself nor repeats, so it has to be played from outside.
    puff->playOnAwake = false;
    puff->loop = false;
    puff->duration = 0.4f;
    puff->startLifetime = {0.3f, 0.6f};
    puff->startSpeed = {1, 2.5f};
    puff->startSize = {0.2f, 0.4f};
    // With no steady rate, the burst of 16 at time 0 is the whole effect.
    puff->rateOverTime = 0;
    puff->bursts = {engine::ParticleBurst{.time = 0, .count = 16}};
    puff->shape = engine::ParticleShape::Sphere;
    puff->shapeRadius = 0.4f;
    puff->endAlphaMultiplier = 0;
    // The particles stay where they were emitted instead of moving along with the player.
    puff->simulationSpace = engine::ParticleSystemSimulationSpace::World;

    kit.climb = player.root->AddComponent<zumbrel::ClimbSteps>();
    zumbrel::ClimbSteps& c = *kit.climb;
    c._ladderEye = eye->transform();
    // A bit mask, unlike the ladder's own `layer`, which holds the plain index 26.
    c._ladderLayer = 1u << kLadderLayer;
    c._defaultLadderStrength = defaultStrength;
    // The current strength starts at the default, so the player can climb before anything changes
    // it.
    c.ladderStrength = defaultStrength;
    c._groundEffect = puff;
    c._activeAutoClim = kAutoOn;
    c._deactiveAutoClimb = kAutoOff;
    // A ladder is no ground: standing against one must not bank or restore anything.
    player.controller->_groundLayer &= ~(1u << kLadderLayer);

    if (hudCanvas) {
        engine::Image* panel = ui::MakeImage(world, "LadderPanel", hudCanvas, ui::Placement::At({0.5f, 0}, {520, 56}, {0, 90}), kPanel);
        // The panel and its text let pointer input through to whatever lies beneath.
        panel->raycastTarget = false;
        ui::MakeText(world, "Hint", panel->transform(), ui::Placement::Fill(), ui::Localized(texts, "climb_Hint"), 26)
            ->raycastTarget = false;
        kit.ladderPanel = panel->gameObject();
        // Starts hidden, since the player is not latched to anything yet.
        kit.ladderPanel->SetActive(false);
        c._ladderUI = kit.ladderPanel;

        // Created in the "off" colour, the same one given to the component above, so the button
        // and the state agree from the start.
        kit.autoClimbButton = ui::MakeButton(world, "AutoClimbButton", hudCanvas,
                                             ui::Placement::At({1, 0}, {120, 120}, {-60, 340}),
                                             ui::Localized(texts, "climb_Auto"), 30, kAutoOff);
        auto* image = kit.autoClimbButton->GetComponent<engine::Image>();
        c._autoClimImage = image;
        // The listener keeps its own Ref and tests it on each click, so a click after the
        // controller is gone does nothing.
        engine::Ref<zumbrel::PlayerController_Zumbrel> controller = player.controller;
        kit.autoClimbButton->onClick.AddListener([controller] {
            if (controller) controller->ToggleAutoClimb();
        });

        kit.coins = ui::MakeText(world, "ClimbCoins", hudCanvas, ui::Placement::At({0, 1}, {360, 56}, {20, -180}),
                                 "<sprite name=\"coin\">0", 40, engine::TextAnchor::MiddleLeft);
        kit.coins->raycastTarget = false;
        c._moneyCollectView = kit.coins;
    }
    world.EndBuild();
    return kit;
}

}  // namespace scenes::prefabs
