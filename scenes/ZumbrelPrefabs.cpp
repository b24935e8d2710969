#include "scenes/ZumbrelPrefabs.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "engine/animation/ParticleSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipGenerator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh3D.h"
#include "foundation/controls/WorldLabelFade.h"
#include "foundation/participant/Player_Zumbrel.h"
#include "foundation/texts/TextCatalog.h"
#include "scenes/prefabs/UiElements.h"
#include "zumbrel_mode/base/BaseOwnerSign.h"
#include "zumbrel_mode/base/Base_Zumbrel.h"
#include "zumbrel_mode/base/CollectBalanceTrigger.h"
#include "zumbrel_mode/base/LockBaseTrigger.h"
#include "zumbrel_mode/base/ZumbrelEnterTrigger.h"
#include "zumbrel_mode/base/ZumbrelPoint.h"
#include "zumbrel_mode/creatures/ZumbrelHeadInfo.h"
#include "zumbrel_mode/creatures/ZumbrelInWorld.h"
#include "scenes/prefabs/CreatureFigurePrefab.h"

namespace scenes {
namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using engine::World;
using M = ZumbrelBaseMeasures;

constexpr float kLabelScale = 0.01f;        // metres per canvas unit of a world label
constexpr float kInteractionRadius = 3;     // metres of a creature's prompt trigger
constexpr float kLabelLine = 0.42f;         // metres per line of a creature's label
constexpr float kNameLine = 0.5f;           // metres per line of its name
constexpr float kLabelStep = 0.48f;         // metres between the label's lines
constexpr float kPromptGap = 0.7f;          // metres between the name and the prompt over it
constexpr float kPileHeight = 1.1f;         // metres above a slot's pad: clear of its creature
constexpr float kPadSize = 3;               // metres, square
constexpr engine::Color kWallColor{0.55f, 0.58f, 0.66f, 1};
constexpr engine::Color kLaserColor{1, 0.15f, 0.2f, 0.6f};
constexpr engine::Color kSlotColor{0.85f, 0.85f, 0.9f, 1};
constexpr engine::Color kPadColor{0.35f, 0.85f, 0.45f, 1};
constexpr engine::Color kLockPadColor{0.95f, 0.35f, 0.35f, 1};
constexpr engine::Color kOwnWallColor{0.98f, 0.68f, 0.3f, 1};  // the real player's shirt, lighter
constexpr engine::Color kOwnSignColor{0.9f, 0.45f, 0.1f, 1};
constexpr engine::Color kSignColor{0.2f, 0.22f, 0.3f, 1};

engine::MaterialPropertyBlock ColorBlock(const engine::Color& color) {
    engine::MaterialPropertyBlock block;
    block.SetColor(engine::ShaderProperty::ColorId(), color);
    return block;
}

GameObject* Child(World& world, Transform* parent, const std::string& name, const Vector3& localPosition) {
    GameObject* go = world.CreateGameObject(name, parent);
    go->transform()->SetLocalPosition(localPosition);
    return go;
}

// A drawn primitive child of `parent`, scaled to `scale` (the shape's own sizes: see MeshRenderer).
GameObject* Shape(World& world, Transform* parent, engine::PrimitiveType type, const std::string& name,
                  const Vector3& localPosition, const Vector3& scale, const engine::Color& color) {
    GameObject* go = engine::MeshRenderer::CreatePrimitive(world, type, name);
    go->transform()->SetParent(parent, false);
    go->transform()->SetLocalPosition(localPosition);
    go->transform()->SetLocalScale(scale);
    go->GetComponent<engine::MeshRenderer>()->SetPropertyBlock(ColorBlock(color));
    return go;
}

// A solid, drawn box of `size` metres whose bottom sits at the child's origin.
GameObject* SolidBox(World& world, Transform* parent, const std::string& name, const Vector3& localPosition,
                     const Vector3& size, const engine::Color& color = kWallColor) {
    GameObject* go = Child(world, parent, name, localPosition);
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    box->SetCenter({0, size.y * 0.5f, 0});
    Shape(world, go->transform(), engine::PrimitiveType::Cube, "Mesh", {0, size.y * 0.5f, 0}, size, color);
    return go;
}

engine::BoxCollider* TriggerBox(GameObject* go, const Vector3& size, const Vector3& center) {
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->SetIsTrigger(true);
    box->SetSize(size);
    box->SetCenter(center);
    return box;
}

engine::NavMeshObstacle* Obstacle(World& world, Transform* parent, const std::string& name, const Vector3& localPosition,
                                  const Vector3& size) {
    GameObject* go = Child(world, parent, name, localPosition);
    auto* obstacle = go->AddComponent<engine::NavMeshObstacle>();
    obstacle->size = size;
    obstacle->center = {0, size.y * 0.5f, 0};
    obstacle->carving = false;
    return obstacle;
}

// Where the i-th slot of a floor stands: back row centre, left, right, then the middle and front
// rows in the same order.
Vector3 SlotPosition(int index, float height) {
    static constexpr float kColumns[3] = {0, -M::slotSpacing, M::slotSpacing};
    static constexpr float kRows[3] = {-5, -1, 3};
    return {kColumns[index % 3], height, kRows[(index / 3) % 3]};
}

const engine::AudioClipPtr& SirenClip() {
    static const engine::AudioClipPtr clip = engine::ClipGenerator::Chirp("siren", 620, 1240, 1.2f, 0.45f);
    return clip;
}

zumbrel::ZumbrelPoint* BuildSlot(World& world, Transform* parent, zumbrel::Base_Zumbrel* base, int id,
                                 const Vector3& localPosition, bool unlocked) {
    GameObject* slotObject = Child(world, parent, fmt::format("Slot {}", id), localPosition);
    auto* slot = slotObject->AddComponent<zumbrel::ZumbrelPoint>();
    slot->id = id;
    slot->isUnlock = unlocked;
    slot->mainBase = base;
    Shape(world, slotObject->transform(), engine::PrimitiveType::Cylinder, "Plate", {0, 0.05f, 0}, {1.6f, 0.05f, 1.6f},
          kSlotColor);

    GameObject* pad = Child(world, slotObject->transform(), "Pad", {0, 0, M::padOffset});
    // The pile's label hangs over the pad, in front of the creature and its own labels.
    slot->_balanceView = MakeWorldLabel(world, pad->transform(), {0, kPileHeight, 0}, "Pile", 0.5f);
    slot->_balanceView->gameObject()->AddComponent<foundation::WorldLabelFade>();
    TriggerBox(pad, {kPadSize, 1, kPadSize}, {0, 0.5f, 0});
    pad->AddComponent<zumbrel::CollectBalanceTrigger>()->zumbrelPoint = slot;
    Shape(world, pad->transform(), engine::PrimitiveType::Cube, "Mat", {0, 0.02f, 0}, {kPadSize - 0.4f, 0.04f, kPadSize - 0.4f},
          kPadColor);
    return slot;
}

}  // namespace

engine::TextMesh3D* MakeWorldLabel(World& world, Transform* parent, const Vector3& localPosition,
                                   std::string_view name, float lineHeight) {
    GameObject* go = Child(world, parent, std::string(name), localPosition);
    auto* text = go->AddComponent<engine::TextMesh3D>();
    text->size = lineHeight;
    text->outlineWidth = 0.2f;
    return text;
}

prefabs::CreatureFigureStyle ZumbrelFigureStyle(const zumbrel::Zumbrel& definition, const engine::Color& rarityColor) {
    prefabs::CreatureFigureStyle style;
    style.rarityStep = int(definition.rare);
    style.rarityColor = rarityColor;
    switch (definition.mutation) {
        case zumbrel::ZumbrelMutation::Gold: style.mark = prefabs::CreatureMark::Gold; break;
        case zumbrel::ZumbrelMutation::Rainbow: style.mark = prefabs::CreatureMark::Rainbow; break;
        case zumbrel::ZumbrelMutation::Candy: style.mark = prefabs::CreatureMark::Candy; break;
        case zumbrel::ZumbrelMutation::BloodMoon: style.mark = prefabs::CreatureMark::BloodMoon; break;
        case zumbrel::ZumbrelMutation::Mutant: style.mark = prefabs::CreatureMark::Mutant; break;
        case zumbrel::ZumbrelMutation::SuperMutants: style.mark = prefabs::CreatureMark::SuperMutant; break;
        default: break;
    }
    return style;
}

// Without a figure of its own a creature is drawn from its id; rarer ones stand taller.
foundation::CreatureFigureDescription ZumbrelFigureLook(const zumbrel::Zumbrel& definition,
                                                        const std::optional<foundation::CreatureFigureDescription>& figure) {
    return figure ? *figure : prefabs::FallbackCreatureFigure(definition.id, 1.2f + 0.3f * float(int(definition.rare)));
}

engine::Prefab MakeZumbrelPrefab(const zumbrel::Zumbrel& definition, const engine::Color& rarityColor,
                                 const std::optional<foundation::CreatureFigureDescription>& figure) {
    foundation::CreatureFigureDescription look = ZumbrelFigureLook(definition, figure);
    prefabs::CreatureFigureStyle style = ZumbrelFigureStyle(definition, rarityColor);
    std::string name = "Zumbrel " + definition.id;
    return [look, style, name](World& world) -> GameObject* {
        GameObject* root = world.CreateGameObject(name);
        root->tag = "Zumbrel";
        prefabs::CreatureFigureBuilt built = prefabs::BuildCreatureFigure(root->transform(), look, style);
        const float height = built.crown;
        auto* body = root->AddComponent<engine::CapsuleCollider>();
        body->SetRadius(std::clamp(built.width * 0.45f, 0.2f, height * 0.5f));
        body->SetHeight(height);
        body->SetCenter({0, height * 0.5f, 0});
        auto* reach = root->AddComponent<engine::SphereCollider>();
        reach->SetIsTrigger(true);
        reach->SetRadius(kInteractionRadius);
        reach->SetCenter({0, 1, 0});
        auto* creature = root->AddComponent<zumbrel::ZumbrelInWorld>();

        // The labels stack over everything the figure wears; the prompt hangs above them.
        const float labelBase = built.top + 0.35f;
        GameObject* label = Child(world, root->transform(), "Label", {0, labelBase, 0});
        label->tag = "Zumbrel";
        auto* info = label->AddComponent<zumbrel::ZumbrelHeadInfo>();
        info->_priceView = MakeWorldLabel(world, label->transform(), {0, 0, 0}, "Price", kLabelLine);
        info->_incomeView = MakeWorldLabel(world, label->transform(), {0, kLabelStep, 0}, "Income", kLabelLine);
        info->_rareView = MakeWorldLabel(world, label->transform(), {0, 2 * kLabelStep, 0}, "Rarity", kLabelLine);
        info->_zumbrelNameView =
            MakeWorldLabel(world, label->transform(), {0, 3 * kLabelStep + 0.05f, 0}, "Name", kNameLine);
        label->AddComponent<foundation::WorldLabelFade>();
        creature->offset = {0, labelBase + 3 * kLabelStep + kNameLine + kPromptGap, 0};
        return root;
    };
}

engine::Prefab MakeZumbrelRevealPrefab(const zumbrel::Zumbrel& definition, const engine::Color& rarityColor,
                                       const std::optional<foundation::CreatureFigureDescription>& figure) {
    foundation::CreatureFigureDescription look = ZumbrelFigureLook(definition, figure);
    return [look, style = ZumbrelFigureStyle(definition, rarityColor), name = "Reveal " + definition.id](World& world) {
        GameObject* root = world.CreateGameObject(name);
        prefabs::BuildCreatureFigure(root->transform(), look, style);
        return root;
    };
}

engine::Prefab MakePoofPrefab() {
    return [](World& world) -> GameObject* {
        GameObject* go = world.CreateGameObject("Poof");
        auto* puff = go->AddComponent<engine::ParticleSystem>();
        puff->loop = false;
        puff->duration = 0.5f;
        puff->startLifetime = {0.4f, 0.7f};
        puff->startSpeed = {1.5f, 3.0f};
        puff->startSize = {0.3f, 0.6f};
        puff->rateOverTime = 0;
        puff->bursts = {engine::ParticleBurst{.time = 0, .count = 24}};
        puff->shape = engine::ParticleShape::Sphere;
        puff->shapeRadius = 0.6f;
        puff->endSizeMultiplier = 1.8f;
        puff->endAlphaMultiplier = 0;
        puff->simulationSpace = engine::ParticleSystemSimulationSpace::World;
        world.Destroy(go, 3);
        return go;
    };
}

zumbrel::Base_Zumbrel* BuildZumbrelBase(World& world, const ZumbrelBaseLayout& layout,
                                        const foundation::TextCatalog& texts) {
    GameObject* root = world.CreateGameObject(std::string(layout.name));
    root->transform()->SetPosition(layout.position);
    root->transform()->SetEulerAngles({0, layout.yawDegrees, 0});
    Transform* at = root->transform();
    auto* base = root->AddComponent<zumbrel::Base_Zumbrel>();
    base->owner = layout.owner;
    base->_canLock = texts.Get("canLock");
    base->_cantLock = texts.Get("cantLock");
    base->_secondDirectory = texts.Get("second");
    base->_laserWallBlocked = texts.Get("laserWallBlocked");
    // The base's own trigger: where the real player counts as being at home.
    TriggerBox(root, {2 * M::halfWidth, M::roomHeight, 2 * M::halfDepth}, {0, M::roomHeight * 0.5f, 0});

    // Walls, higher than any jump: back, left, the front on both sides of the opening with a
    // lintel over it, and the right wall with the deck's doorway at the ramp's top.
    const float t = 0.5f;
    SolidBox(world, at, "Back Wall", {0, 0, -M::halfDepth}, {2 * M::halfWidth, M::wallHeight, t});
    SolidBox(world, at, "Left Wall", {-M::halfWidth, 0, 0}, {t, M::wallHeight, 2 * M::halfDepth});
    SolidBox(world, at, "Right Wall", {M::halfWidth, 0, 0}, {t, M::floorHeight, 2 * M::halfDepth});
    const float upper = M::wallHeight - M::floorHeight;
    const float behindDoor = M::doorZ - M::doorHalf + M::halfDepth;  // from the back wall to the doorway
    const float beforeDoor = M::halfDepth - (M::doorZ + M::doorHalf);  // from the doorway to the front
    SolidBox(world, at, "Right Wall Back", {M::halfWidth, M::floorHeight, -M::halfDepth + behindDoor * 0.5f},
             {t, upper, behindDoor});
    SolidBox(world, at, "Right Wall Front", {M::halfWidth, M::floorHeight, M::halfDepth - beforeDoor * 0.5f},
             {t, upper, beforeDoor});
    SolidBox(world, at, "Door Lintel", {M::halfWidth, M::floorHeight + M::openingHeight, M::doorZ},
             {t, upper - M::openingHeight, 2 * M::doorHalf});
    float frontPiece = M::halfWidth - M::openingHalf;
    SolidBox(world, at, "Front Wall L", {-(M::openingHalf + frontPiece * 0.5f), 0, M::halfDepth},
             {frontPiece, M::wallHeight, t});
    SolidBox(world, at, "Front Wall R", {M::openingHalf + frontPiece * 0.5f, 0, M::halfDepth},
             {frontPiece, M::wallHeight, t});
    SolidBox(world, at, "Front Lintel", {0, M::openingHeight, M::halfDepth},
             {2 * M::openingHalf, M::wallHeight - M::openingHeight, t});

    // Entrance: a creature of the owner passing the opening takes its slot.
    GameObject* entrance = Child(world, at, "Entrance", {0, 0, M::halfDepth - 1});
    TriggerBox(entrance, {2 * M::openingHalf, M::roomHeight, 2}, {0, M::roomHeight * 0.5f, 0});
    entrance->AddComponent<zumbrel::ZumbrelEnterTrigger>()->owner = layout.owner;
    base->zumbrelEnterArea = entrance->transform();

    // Ground slots, then the second floor with its slots and ramp.
    for (int i = 0; i < layout.groundSlots; ++i)
        base->zumbrelPoints.push_back(BuildSlot(world, at, base, i, SlotPosition(i, 0), true));
    GameObject* floor2 = Child(world, at, "Second Floor", {0, 0, 0});
    SolidBox(world, floor2->transform(), "Deck", {0, M::floorHeight - 0.4f, 0},
             {2 * M::halfWidth, 0.4f, 2 * M::halfDepth});
    // The ramp climbs outside the right wall, from beside the entrance up to a landing at the
    // deck's height at the back; from the landing the doorway leads onto the deck.
    constexpr float kRampLength = 10;
    float rampDegrees = std::asin(M::floorHeight / kRampLength) * engine::math::RAD2DEG;
    GameObject* ramp = SolidBox(world, floor2->transform(), "Ramp", {M::halfWidth + 1.5f, M::floorHeight * 0.5f - 0.2f, 0.5f},
                                {2.5f, 0.4f, kRampLength});
    ramp->transform()->SetLocalEulerAngles({rampDegrees, 0, 0});
    SolidBox(world, floor2->transform(), "Landing", {M::halfWidth + 1.5f, M::floorHeight - 0.4f, M::doorZ - 0.25f},
             {2.5f, 0.4f, 2 * M::doorHalf + 0.5f});
    for (int i = 0; i < layout.upperSlots; ++i) {
        int id = layout.groundSlots + i;
        base->zumbrelPoints.push_back(
            BuildSlot(world, floor2->transform(), base, id, SlotPosition(i, M::floorHeight), false));
    }
    base->_2floor = floor2;
    base->_2floorDoor = SolidBox(world, at, "Second Floor Door", {M::halfWidth, M::floorHeight, M::doorZ},
                                 {t, M::openingHeight, 2 * M::doorHalf});
    // The plug stands only once the base has started and found its floor closed: built standing,
    // it would be baked into the navigation mesh and shut the doorway to bots on every base,
    // leaving the creatures on open decks out of their reach. Bots keep off a closed floor by the
    // obstacle below.
    base->_2floorDoor->SetActive(false);
    // Cuts the ramp off at its foot for as long as the floor stays closed; an opened floor
    // destroys it.
    base->_obstacle2FloorCollider =
        Obstacle(world, at, "Second Floor Obstacle", {M::halfWidth + 1.5f, 0, 5}, {2.5f, 2, 2});
    base->_obstacle2FloorCollider->carving = true;

    // Lock pad with its title and countdown.
    GameObject* lockPad = Child(world, at, "Lock Pad", {-(M::halfWidth - 2), 0, M::halfDepth - 3});
    TriggerBox(lockPad, {2, 1, 2}, {0, 0.5f, 0});
    lockPad->AddComponent<zumbrel::LockBaseTrigger>()->_mainBase = base;
    base->lockBaseTrigger = lockPad->transform();
    base->lockTitle = MakeWorldLabel(world, lockPad->transform(), {0, 2.4f, 0}, "Lock Title", 0.45f);
    base->timerText = MakeWorldLabel(world, lockPad->transform(), {0, 1.8f, 0}, "Lock Timer", 0.45f);
    Shape(world, lockPad->transform(), engine::PrimitiveType::Cube, "Mat", {0, 0.02f, 0}, {1.8f, 0.04f, 1.8f},
          kLockPadColor);

    // Laser walls: filling the front opening and the deck's doorway, up to their lintels.
    base->laserWall = SolidBox(world, at, "Laser Wall", {0, 0, M::halfDepth},
                               {2 * M::openingHalf, M::openingHeight, 0.3f}, kLaserColor);
    base->laserWall2 = SolidBox(world, floor2->transform(), "Laser Wall 2", {M::halfWidth, M::floorHeight, M::doorZ},
                                {0.3f, M::openingHeight, 2 * M::doorHalf}, kLaserColor);
    base->_obstacleAICollider =
        Obstacle(world, at, "Laser Wall Obstacle", {0, 0, M::halfDepth}, {2 * M::openingHalf, 2, 1});
    base->_obstacleAICollider2 = Obstacle(world, at, "Laser Wall Obstacle 2", {M::halfWidth, M::floorHeight - 1, M::doorZ},
                                          {1.5f, 2, 2 * M::doorHalf});
    bool ownWalls = layout.owner && layout.owner->thisRealPlayer;
    int wallLayer = ownWalls ? kOwnLaserWallLayer : kLaserWallLayer;
    engine::Layers::SetLayerName(kLaserWallLayer, "LaserWall");
    engine::Layers::SetLayerName(kOwnLaserWallLayer, "OwnLaserWall");
    if (ownWalls)
        world.GetSystem<engine::PhysicsWorld>().IgnoreLayerCollision(layout.owner->gameObject()->layer,
                                                                     kOwnLaserWallLayer);
    for (GameObject* wall : {base->laserWall.Get(), base->laserWall2.Get()}) {
        wall->layer = wallLayer;
        wall->SetActive(false);
    }

    // Whose base: the real player's stands out in its own colour, every base names its owner
    // on a sign over the opening.
    bool own = layout.owner && layout.owner->thisRealPlayer;
    if (own)
        for (const char* wallName : {"Back Wall", "Left Wall", "Right Wall", "Right Wall Back", "Right Wall Front",
                                     "Door Lintel", "Front Wall L", "Front Wall R", "Front Lintel", "Second Floor Door"})
            if (Transform* w = at->Find(std::string(wallName) + "/Mesh"))
                w->gameObject()->GetComponent<engine::MeshRenderer>()->SetPropertyBlock(ColorBlock(kOwnWallColor));
    GameObject* sign = Child(world, at, "Owner Sign", {0, M::openingHeight + 0.9f, M::halfDepth + 0.35f});
    Shape(world, sign->transform(), engine::PrimitiveType::Cube, "Board", {0, 0, 0}, {2 * M::openingHalf + 1, 1.3f, 0.2f},
          own ? kOwnSignColor : kSignColor);
    auto* ownerSign = sign->AddComponent<zumbrel::BaseOwnerSign>();
    ownerSign->owner = layout.owner;
    ownerSign->ownCaption = ui::Localized(texts, "ownBaseSign");
    ownerSign->caption = MakeWorldLabel(world, sign->transform(), {0, 0, 0.2f}, "Caption", 0.8f);
    sign->AddComponent<foundation::WorldLabelFade>()->fadeEnd = 60;

    // The theft siren.
    auto* siren = root->AddComponent<engine::AudioSource>();
    siren->playOnAwake = false;
    siren->SetSpatialBlend(0);
    base->_audioSource = siren;
    base->_sirena = SirenClip();
    return base;
}

}  // namespace scenes
