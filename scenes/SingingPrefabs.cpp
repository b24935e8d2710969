/*
 * Puts together the singing mode's objects from components and wires the references between them.
 * Eggs and creatures are built on demand: a template carries a function as its prefab, and that
 * function reads the template's fields at the moment it runs, so the templates must be filled in
 * before anything is spawned. The player and the interface blocks are built directly by the scene.
 * Layers tie the pieces together, because triggers and slots filter by layer masks, so each
 * builder puts its objects on the layer the others expect.
 */
#include "scenes/SingingPrefabs.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh3D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/figures/CreatureDance.h"
#include "scenes/prefabs/CharacterFigurePrefab.h"
#include "scenes/prefabs/CreatureFigurePrefab.h"
#include "scenes/prefabs/UiElements.h"
#include "singing_mode/displays/BuyDisplay.h"
#include "singing_mode/displays/TextDisplay.h"
#include "singing_mode/inventory/InventorySlot.h"
#include "singing_mode/items/Egg.h"
#include "singing_mode/items/Hammer.h"
#include "singing_mode/items/ZumbrelSings.h"
#include "singing_mode/kit/SingingLayers.h"
#include "singing_mode/movement/MovementHandler.h"
#include "singing_mode/music/SoundEmitter.h"
#include "singing_mode/relay/TriggerValidator.h"
#include "singing_mode/spawning/ZumbrelSpawner.h"
#include "singing_mode/zones/UIEquipZone.h"

namespace scenes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using engine::World;
using singing::SingingLayers;

// ---- values of the pieces ---------------------------------------------------------------------------
const Vector3 kShellScale{0.5f, 0.65f, 0.5f};       // metres
// At size 2 the trigger reaches 0.7 m, at size 8 it reaches 2.8 m.
constexpr float kCreatureTriggerRadius = 0.35f;      // at size 1; the creature's size scales it
const Vector3 kHammerVolumeCentre{0, 1, 1.1f};       // in front of the player, metres
constexpr float kHammerVolumeRadius = 1.1f;
constexpr float kSlotSize = 80;                       // canvas units of the 1280 x 720 design
const Vector2 kActionButtonSize{190, 64};
const Color kSlotColor{0, 0, 0, 0.45f};
const Color kHammerColor{0.55f, 0.5f, 0.45f, 1};
// Indexed by the number of a template's rarity, so the order here must follow the rarity values.
const Color kRarityColors[singing::kRarityCount] = {
    {0.82f, 0.83f, 0.85f, 1}, {0.36f, 0.84f, 0.36f, 1}, {0.29f, 0.55f, 1, 1},
    {0.7f, 0.36f, 0.94f, 1},  {1, 0.69f, 0.13f, 1},     {1, 0.25f, 0.38f, 1},
};

// Adds one coloured primitive under `parent`. The parent is set before the position and scale, so
// both are read in the parent's space. The colour goes into a property block on this renderer, not
// into its material.
GameObject* Shape(World& world, engine::Transform* parent, engine::PrimitiveType type, const char* name,
                  const Vector3& localPosition, const Vector3& scale, const Color& color) {
    GameObject* go = engine::MeshRenderer::CreatePrimitive(world, type, name);
    go->transform()->SetParent(parent, false);
    go->transform()->SetLocalPosition(localPosition);
    go->transform()->SetLocalScale(scale);
    engine::MaterialPropertyBlock block;
    block.SetColor(engine::ShaderProperty::ColorId(), color);
    go->GetComponent<engine::MeshRenderer>()->SetPropertyBlock(block);
    return go;
}

// Walks the tree depth first and covers only the children present at the time of the call.
// Whatever is attached later keeps its own layer, so the builders call this once the figure is
// complete.
void SetLayerRecursively(GameObject* go, int layer) {
    go->layer = layer;
    for (engine::Transform* child : go->transform()->children()) SetLayerRecursively(child->gameObject(), layer);
}

// Builds an egg from its template, or returns null when `source` is empty or of another kind. That
// check comes before BeginBuild, so the early return leaves no build open. The shell is raised by
// half its height, 0.325 m, to put the root at the egg's base.
GameObject* BuildEgg(World& world, const std::shared_ptr<const singing::ItemTemplate>& source) {
    auto egg = std::dynamic_pointer_cast<const singing::EggTemplate>(source);
    if (!egg) return nullptr;
    world.BeginBuild();
    GameObject* root = world.CreateGameObject(egg->itemName);
    Shape(world, root->transform(), engine::PrimitiveType::Sphere, "Shell", {0, kShellScale.y * 0.5f, 0}, kShellScale,
          egg->shellColor);
    SetLayerRecursively(root, SingingLayers::kEgg);
    auto* item = root->AddComponent<singing::Egg>();
    item->ApplyTemplate(source);
    // Assigned after ApplyTemplate, so the template's record is what the new egg ends up with.
    item->Data = egg->data;
    auto* spawner = root->AddComponent<singing::ZumbrelSpawner>();
    spawner->spawnerConfig = egg->hatchTable;
    spawner->baseSizeCurve = egg->sizeCurve;
    spawner->chanceMultiplier = egg->chanceMultiplier;
    world.EndBuild();
    return root;
}

// A creature stands until it is put down, then dances: one pass of "Dance" is two beats at 120 bpm.
engine::AnimatorControllerPtr CreatureAnimator() {
    // Built on the first call and shared by the animators of later creatures, so it must not be
    // changed for one creature alone. The dance state takes its name from CreatureDance, which
    // keeps the two in step.
    static const engine::AnimatorControllerPtr controller = [] {
        auto c = std::make_shared<engine::AnimatorController>("SingingCreature");
        c->AddState("None", 1, true);
        c->AddState(foundation::CreatureDance::kStateName, 1, true);
        c->SetDefaultState("None");
        return c;
    }();
    return controller;
}

// Builds a creature from its template, with the same null result as BuildEgg for a wrong kind. The
// figure comes first because its measured crown and top place the trigger, the dance height and
// the text above it.
GameObject* BuildCreature(World& world, const std::shared_ptr<const singing::ItemTemplate>& source) {
    auto creature = std::dynamic_pointer_cast<const singing::CreatureTemplate>(source);
    if (!creature) return nullptr;
    world.BeginBuild();
    GameObject* root = world.CreateGameObject(creature->itemName);
    root->tag = "Zumbrel";
    prefabs::CreatureFigureStyle style;
    style.rarityStep = int(creature->rarity);
    // The rarity must be below kRarityCount, as it indexes the table directly.
    style.rarityColor = kRarityColors[size_t(creature->rarity)];
    // A template without a description gets a figure chosen from its name.
    foundation::CreatureFigureDescription figure =
        creature->figure ? *creature->figure : prefabs::FallbackCreatureFigure(creature->itemName, 0.45f);
    prefabs::CreatureFigureBuilt built = prefabs::BuildCreatureFigure(root->transform(), figure, style);
    SetLayerRecursively(root, SingingLayers::kZumbrel);
    auto* trigger = root->AddComponent<engine::SphereCollider>();
    trigger->SetIsTrigger(true);
    trigger->SetRadius(kCreatureTriggerRadius);
    // Half the crown's height, so the sphere surrounds the middle of the figure and not its feet.
    trigger->SetCenter({0, built.crown * 0.5f, 0});
    auto* item = root->AddComponent<singing::ZumbrelSings>();
    item->ApplyTemplate(source);
    item->Data = creature->data;
    item->_displayOffset = {0, built.top + 0.15f, 0};
    root->AddComponent<singing::UIEquipZone>();
    root->AddComponent<engine::Animator>()->SetController(CreatureAnimator());
    root->AddComponent<foundation::CreatureDance>()->height = built.crown;
    auto* body = root->AddComponent<engine::Rigidbody>();
    // Kinematic and without gravity: the creature stays where code puts it and is neither pushed
    // nor dropped by the physics.
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    // The voice is copied from the template here, so BuildSingingScene has to fill it from the
    // music file before a creature is spawned. An empty interval list turns interval playing off.
    auto* voice = root->AddComponent<singing::SoundEmitter>();
    voice->clip = creature->voice;
    voice->oneShotBeats = creature->voiceBeats;
    voice->useIntervals = !creature->voiceIntervals.empty();
    voice->intervals = creature->voiceIntervals;
    voice->intervalOffsetBeats = creature->voiceOffsetBeats;
    // The creature hears the player walking in (coins) and the hammer's volume (its pick-up zone).
    root->AddComponent<singing::TriggerValidator>()->validLayers =
        (1u << SingingLayers::kPlayer) | (1u << SingingLayers::kHammer);
    world.EndBuild();
    return root;
}

}  // namespace

// Returns the builder function itself; nothing is created until the prefab is called.
singing::ItemPrefab MakeSingingEggPrefab() { return BuildEgg; }
singing::ItemPrefab MakeSingingCreaturePrefab() { return BuildCreature; }

void GivePrefabs(const std::vector<std::shared_ptr<singing::EggTemplate>>& eggs,
                 const std::vector<std::shared_ptr<singing::CreatureTemplate>>& creatures) {
    // The lists share their templates, so the prefab set here is seen by every other holder of the
    // same template. Entries must not be null.
    for (const auto& e : eggs) e->prefab = MakeSingingEggPrefab();
    for (const auto& c : creatures) c->prefab = MakeSingingCreaturePrefab();
}

// Builds the player and returns the parts the scene still has to connect. The movement's camera is
// left unset here; BuildSingingScene supplies it once this returns.
SingingPlayerRig BuildSingingPlayer(World& world, const Vector3& position) {
    world.BeginBuild();
    SingingPlayerRig rig;
    rig.root = world.CreateGameObject("Player");
    rig.root->tag = "Player";
    rig.root->layer = SingingLayers::kPlayer;
    rig.root->transform()->SetPosition(position);
    rig.capsule = rig.root->AddComponent<engine::CharacterController>();
    rig.capsule->SetHeight(1.8f);
    rig.capsule->SetRadius(0.4f);
    // Half of the 1.8 m height, so the capsule's bottom is at the root and `position` is where the
    // feet stand.
    rig.capsule->SetCenter({0, 0.9f, 0});
    rig.movement = rig.root->AddComponent<singing::MovementHandler>();
    rig.root->AddComponent<singing::PlayerController_SIngs>()->_movementHandler = rig.movement;
    prefabs::BuildCharacterFigure(rig.root, prefabs::RealPlayerLook());
    // Must run before the hammer and its volume are attached. Run afterwards, it would move both
    // to the player's layer, and the props, which listen to the hammer layer only, would no longer
    // hear the volume.
    for (engine::Transform* child : rig.root->transform()->children()) SetLayerRecursively(child->gameObject(), SingingLayers::kPlayer);

    // The hammer in the right hand, and the volume in front of the player that its zones hear.
    GameObject* volume = world.CreateGameObject("Hammer Volume", rig.root->transform());
    volume->layer = SingingLayers::kHammer;
    volume->transform()->SetLocalPosition(kHammerVolumeCentre);
    auto* sphere = volume->AddComponent<engine::SphereCollider>();
    sphere->SetIsTrigger(true);
    // Centre and radius are both 1.1 m forward, so the sphere runs from the player's axis to 2.2 m
    // ahead of him.
    sphere->SetRadius(kHammerVolumeRadius);
    GameObject* hammer = world.CreateGameObject("Hammer", rig.root->transform());
    hammer->layer = SingingLayers::kHammer;
    hammer->transform()->SetLocalPosition({0.45f, 1.0f, 0.35f});
    Shape(world, hammer->transform(), engine::PrimitiveType::Cylinder, "Handle", {0, 0.2f, 0}, {0.06f, 0.4f, 0.06f}, kHammerColor);
    Shape(world, hammer->transform(), engine::PrimitiveType::Cube, "Head", {0, 0.6f, 0}, {0.32f, 0.18f, 0.18f}, {0.4f, 0.42f, 0.48f, 1});
    rig.hammer = hammer->AddComponent<singing::Hammer>();
    // The hammer has no template, so its name is set by hand.
    rig.hammer->_itemName = "Hammer";
    rig.hammer->_triggerObj = volume;
    world.EndBuild();
    return rig;
}

// Builds one bar slot: the variant's backdrop, the icon over it and the count on top, in order of
// creation. The three parts ignore pointers, so a touch lands on the slot's own image, on the
// object that carries InventorySlot.
singing::InventorySlot* MakeInventorySlot(World& world, engine::Transform* panel) {
    engine::RectTransform* rect = ui::MakeRect(world, "Slot", panel, ui::Placement::At({0.5f, 0.5f}, {kSlotSize, kSlotSize}));
    rect->gameObject()->AddComponent<engine::Image>()->color = kSlotColor;
    engine::Image* backdrop = ui::MakeImage(world, "Variant", rect->transform(), ui::Placement::Fill(4), Color::White());
    backdrop->raycastTarget = false;
    engine::Image* icon = ui::MakeImage(world, "Icon", rect->transform(), ui::Placement::Fill(14), Color::White());
    icon->raycastTarget = false;
    engine::Text* count = ui::MakeText(world, "Count", rect->transform(), ui::Placement::Fill(2), "", 20,
                                       engine::TextAnchor::LowerRight);
    count->raycastTarget = false;
    auto* slot = rect->gameObject()->AddComponent<singing::InventorySlot>();
    slot->ItemIcon = icon;
    slot->BackgroundIcon = backdrop;
    slot->CountText = count;
    // A mask with one bit per layer, not a layer number: items of the bar are meant for the plot.
    slot->groundLayer = 1u << SingingLayers::kPlot;
    return slot;
}

// Builds a button with its BuyDisplay on the same object. The scene uses it for the buy and equip
// displays alike, and BuildProp for the props.
singing::BuyDisplay* MakeActionButton(World& world, engine::Transform* canvas) {
    engine::Button* button = ui::MakeButton(world, "ActionButton", canvas, ui::Placement::At({0.5f, 0.5f}, kActionButtonSize),
                                            "", 26);
    auto* display = button->gameObject()->AddComponent<singing::BuyDisplay>();
    display->_buyButton = button;
    // The title is found by the child name "Label"; without such a child it is not assigned.
    if (engine::Transform* label = button->transform()->Find("Label")) display->_titleText = label->gameObject()->GetComponent<engine::Text>();
    return display;
}

// Builds a text that lives in the world, unlike the action button, which needs a canvas above it.
singing::TextDisplay* MakeFloatingText(World& world, engine::Transform* parent) {
    GameObject* go = world.CreateGameObject("Floating Text", parent);
    auto* label = go->AddComponent<engine::TextMesh3D>();
    label->size = 0.22f;
    label->outlineWidth = 0.2f;
    auto* text = go->AddComponent<singing::TextDisplay>();
    text->_textMeshPro = label;
    return text;
}

}  // namespace scenes
