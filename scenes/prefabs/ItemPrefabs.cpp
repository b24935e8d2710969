/*
 * Builds the models of the hand-held items and the hotbar that shows them. The two Make functions
 * return factories that create objects only when called with a world, while BuildBatModel and
 * BuildItemHotbar create theirs at once. BuildItemHotbar puts an Inventory on the player and gives
 * it the bar as container, the slot factory, and a function that turns an item into its hand
 * template.
 */
#include "scenes/prefabs/ItemPrefabs.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/participant/Player_Zumbrel.h"
#include "scenes/prefabs/UiElements.h"
#include "zumbrel_mode/items/Inventory.h"
#include "zumbrel_mode/items/ItemWorld.h"
#include "zumbrel_mode/items/Slot.h"

namespace scenes::prefabs {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using engine::World;

// ---- values of the items' look ------------------------------------------------------------------
constexpr float kSlotSize = 96;           // canvas units of the 1280 x 720 interface
constexpr float kSlotSpacing = 12;
// Gap between the lower edge of the canvas and the lower edge of the row, not its centre.
constexpr float kHotbarBottom = 24;
const engine::Color kHandle{0.2f, 0.15f, 0.1f, 1};

// Position, rotation and scale are all relative to the parent, so a model built from parts moves
// and turns with its root.
GameObject* Part(World& world, engine::Transform* parent, engine::PrimitiveType type, const char* name,
                 Vector3 localPosition, Vector3 scale, engine::Color color, Vector3 euler = {0, 0, 0}) {
    GameObject* go = engine::MeshRenderer::CreatePrimitive(world, type, name);
    go->transform()->SetParent(parent, false);
    go->transform()->SetLocalPosition(localPosition);
    go->transform()->SetLocalEulerAngles(euler);
    go->transform()->SetLocalScale(scale);
    go->GetComponent<engine::MeshRenderer>()->material().color = color;
    return go;
}

// A bat held upright and tilted forward: grip, then a thicker barrel.
void BatModel(World& world, engine::Transform* root, engine::Color color) {
    Part(world, root, engine::PrimitiveType::Cylinder, "Grip", {0, 0.15f, 0.05f}, {0.07f, 0.18f, 0.07f}, kHandle,
         {30, 0, 0});
    // The barrel must lie on the grip's axis. It sits 0.40 higher and 0.23 further forward, which
    // is a lean of about 30 degrees and matches the tilt of both parts; a new tilt needs a new
    // offset as well.
    Part(world, root, engine::PrimitiveType::Cylinder, "Barrel", {0, 0.55f, 0.28f}, {0.12f, 0.3f, 0.12f}, color,
         {30, 0, 0});
}

// A coil: a stack of flat rings.
void CoilModel(World& world, engine::Transform* root, engine::Color color) {
    // The ring centres are at heights 0.06, 0.15, 0.24 and 0.33.
    for (int i = 0; i < 4; ++i)
        Part(world, root, engine::PrimitiveType::Cylinder, "Ring", {0, 0.06f + 0.09f * float(i), 0},
             {0.22f, 0.03f, 0.22f}, color);
}

// Only for bats made by BuildBatModel; an item's bat takes the colour of the item.
const engine::Color kBatColor{0.72f, 0.48f, 0.26f, 1};

}  // namespace

GameObject* BuildBatModel(World& world, engine::Transform* parent) {
    GameObject* root = world.CreateGameObject("Bat", parent);
    BatModel(world, root->transform(), kBatColor);
    return root;
}

engine::Prefab MakeItemPrefab(const zumbrel::Item& item) {
    // The factory keeps its own copies of the three values, so it can be called after the item it
    // was made from is gone.
    std::string name = "Item " + item.id;
    std::string kind = item.kind;
    engine::Color color = item.color;
    return [name, kind, color](World& world) -> GameObject* {
        GameObject* root = world.CreateGameObject(name);
        // Every kind other than "BaseballBat" is drawn as a coil, so a new kind with its own look
        // needs a branch here.
        if (kind == "BaseballBat")
            BatModel(world, root->transform(), color);
        else
            CoilModel(world, root->transform(), color);
        zumbrel::AddItemKind(root, kind);
        return root;
    };
}

engine::Prefab MakeItemSlotPrefab() {
    return [](World& world) -> GameObject* {
        // The slot has no parent yet; the hotbar's layout group positions it once it is put into
        // the row.
        engine::RectTransform* rect = ui::MakeRect(world, "Slot", nullptr, ui::Placement::At({0, 0}, {kSlotSize, kSlotSize}));
        GameObject* go = rect->gameObject();
        auto* background = go->AddComponent<engine::Image>();
        auto* button = go->AddComponent<engine::Button>();
        button->targetGraphic = background;
        auto* slot = go->AddComponent<zumbrel::Slot>();
        slot->_slotImage = background;
        slot->_button = button;
        engine::Image* icon = ui::MakeImage(world, "Icon", rect->transform(), ui::Placement::Fill(14), engine::Color::White());
        // The icon and the key number lie over the button and must let clicks through to it.
        icon->raycastTarget = false;
        slot->_icon = icon;
        engine::Text* key = ui::MakeText(world, "Key", rect->transform(), ui::Placement::At({0, 1}, {34, 34}, {18, -18}), "1",
                                         26);
        key->raycastTarget = false;
        slot->_inputIndex = key;
        // Called last, when the slot already has its image, button, icon and key text, so that a
        // new slot starts out unselected.
        slot->SetSelect(false);
        return go;
    };
}

zumbrel::Inventory* BuildItemHotbar(World& world, engine::Transform* canvas, zumbrel::Player_Zumbrel* player) {
    world.BeginBuild();
    // Nine slots of 96 with 12 between them need at most 9 * 108 = 972 units. The centre is 24 +
    // 48 = 72 above the bottom, which leaves the gap of 24 under the row.
    engine::RectTransform* bar = ui::MakeRect(world, "Hotbar", canvas, ui::Placement::At({0.5f, 0}, {9 * (kSlotSize + kSlotSpacing), kSlotSize}, {0, kHotbarBottom + kSlotSize * 0.5f}));
    auto* row = bar->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    row->spacing = kSlotSpacing;
    row->childAlignment = engine::TextAnchor::MiddleCenter;
    row->childControlWidth = false;
    row->childControlHeight = false;

    // The Inventory goes on the player's object and not on the bar, so `player` must not be null.
    auto* inventory = player->gameObject()->AddComponent<zumbrel::Inventory>();
    inventory->_container = bar->transform();
    inventory->slotPrefab = MakeItemSlotPrefab();
    inventory->templateFor = [](const zumbrel::Item& item) { return MakeItemPrefab(item); };
    world.EndBuild();
    return inventory;
}

}  // namespace scenes::prefabs
