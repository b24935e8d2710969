/*
 * Sets up spray painting in the hub: the colour page, the button that opens it, the can, and six
 * objects that can be painted. ColorsManager sits on the player and is the meeting point, given
 * the colours, the swatch factory with the grid to fill, the layer mask to look for and the list
 * of paintable objects. Swatches are not made during the build; each call of MakeSwatch adds one
 * to the grid and passes its clicks to its ColorView.
 */
#include "scenes/HubWorldSpray.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipGenerator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/kit/Page.h"
#include "foundation/kit/PageManager.h"
#include "foundation/texts/TextCatalog.h"
#include "hub_world/spray/ColorList.h"
#include "hub_world/spray/ColorView.h"
#include "hub_world/spray/ColorWorld.h"
#include "hub_world/spray/ColorsManager.h"
#include "scenes/prefabs/UiElements.h"

namespace scenes {
namespace {

using engine::Vector2;
using engine::Vector3;
using ui::Placement;

// The position is a point on the ground; the build raises the object by half its height. The size
// is used directly as the scale.
struct Paintable {
    const char* name;
    Vector3 at;
    Vector3 size;
    engine::PrimitiveType shape;
};
// The order matters: an entry's index becomes its worldId, from 0 for the statue to 5 for the
// arch. Inserting or moving an entry renumbers those after it, so new ones belong at the end if
// ids are to stay the same.
const Paintable kPaintables[] = {
    {"Statue", {-26, 0, 26}, {1.6f, 3.2f, 1.6f}, engine::PrimitiveType::Capsule},
    {"GardenWall", {-40, 0, 4}, {8, 2, 0.5f}, engine::PrimitiveType::Cube},
    {"Fountain", {12, 0, 22}, {3, 1, 3}, engine::PrimitiveType::Cylinder},
    {"Totem", {30, 0, -20}, {1, 4, 1}, engine::PrimitiveType::Cube},
    {"BigEgg", {-20, 0, -30}, {2, 2.6f, 2}, engine::PrimitiveType::Sphere},
    {"Arch", {40, 0, 30}, {6, 4, 0.6f}, engine::PrimitiveType::Cube},
};
const engine::Color kUnpainted{0.82f, 0.8f, 0.76f, 1};
const Vector2 kPagePanel{900, 520};
const Vector2 kSwatchSize{150, 150};
constexpr int kSwatchColumns = 4;
constexpr float kSwatchStep = 170;

// Makes the next swatch, taking its cell from the number of children already there. The parent
// must therefore hold nothing but swatches, and the count must be read before the button is added.
// Index 0 lands at (-255, 85); index 5 is column 1 of row 1, at (-85, -85). The grid is two rows
// high, so a ninth swatch would fall below it.
hub::ColorView* MakeSwatch(engine::World& world, engine::Transform* parent) {
    // Four to a row, from the top left.
    int index = parent->childCount();
    Vector2 at{(float(index % kSwatchColumns) - 0.5f * float(kSwatchColumns - 1)) * kSwatchStep,
               (0.5f - float(index / kSwatchColumns)) * kSwatchStep};
    engine::Button* button = ui::MakeButton(world, "Color" + std::to_string(index + 1), parent,
                                            Placement::At({0.5f, 0.5f}, kSwatchSize, at), "", 10, engine::Color::White());
    auto* view = button->gameObject()->AddComponent<hub::ColorView>();
    view->_mainImage = button->GetComponent<engine::Image>();
    // The listener checks the Ref at each click, so it never calls a view that is gone.
    engine::Ref<hub::ColorView> self = view;
    button->onClick.AddListener([self] {
        if (hub::ColorView* v = self.Get()) v->Action();
    });
    return view;
}

}  // namespace

hub::ColorsManager* BuildHubSpray(engine::World& world, const HubSceneKit& kit, engine::GameObject* player) {
    const foundation::TextCatalog texts = foundation::TextCatalog::LoadResource("texts/hub_world");
    engine::Layers::SetLayerName(kHubPaintableLayer, "Paintable");

    // The page "SelectColor": a grid of swatches.
    ui::PageFrame frame = ui::MakePage(world, kit.pagesRoot, "SelectColorPage", hub::ColorsManager::kPageName, kPagePanel,
                                       ui::Localized(texts, "sprayTitle"));
    frame.page->gameObject()->GetComponent<engine::Image>()->color = engine::Color::Clear();  // the controls stay usable
    frame.page->gameObject()->GetComponent<engine::Image>()->raycastTarget = false;
    // Four columns by two rows of kSwatchStep, 680 by 340 units; a change of step or column count
    // has to be repeated here.
    engine::RectTransform* grid = ui::MakeRect(world, "Swatches", frame.panel, Placement::At({0.5f, 0.5f}, {4 * 170, 2 * 170}, {0, -40}));
    frame.page->gameObject()->SetActive(false);

    // The button that opens it, shown while a paintable object is in reach.
    engine::Button* open = ui::MakeButton(world, "SprayButton", kit.hud, Placement::At({0.5f, 0}, {260, 100}, {0, 330}),
                                          ui::Localized(texts, "spray"), 36);
    // The page was made under this same kPageName, which is how it is found.
    open->onClick.AddListener([] { foundation::PageManager::OpenPageByName(hub::ColorsManager::kPageName); });
    open->gameObject()->SetActive(false);

    world.BeginBuild();
    // The spray can in the player's right hand, shown while he sprays.
    engine::GameObject* can = engine::MeshRenderer::CreatePrimitive(world, engine::PrimitiveType::Cylinder, "SprayCan");
    // With false the can keeps its local values instead of its world place, and the next lines set
    // them relative to the player, whom it then follows.
    can->transform()->SetParent(player->transform(), false);
    can->transform()->SetLocalPosition({0.45f, 1.1f, 0.35f});
    can->transform()->SetLocalScale({0.12f, 0.14f, 0.12f});
    can->GetComponent<engine::MeshRenderer>()->material().color = {0.85f, 0.2f, 0.3f, 1};
    can->SetActive(false);
    auto* source = player->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    auto* manager = player->AddComponent<hub::ColorsManager>();
    // The manager takes a bit mask, while each object below takes the plain layer number; mixing
    // the two up would select other layers.
    manager->targetLayer = 1u << kHubPaintableLayer;
    manager->_colorViewPrefab = MakeSwatch;
    manager->_storage = grid->transform();
    manager->_colorButton = open->gameObject();
    manager->_sparyCannonObj = can;
    manager->allColors = hub::ColorList::LoadDefault().colors;
    manager->audioSource = source;
    manager->_sprayClip = engine::ClipGenerator::NoiseBurst("spray", 0.6f, 7, 0.3f);
    int id = 0;
    for (const Paintable& p : kPaintables) {
        engine::GameObject* go = engine::MeshRenderer::CreatePrimitive(world, p.shape, p.name);
        // The garden wall is 2 high, so its centre goes to y = 1 and its base rests on the ground.
        go->transform()->SetPosition(p.at + Vector3{0, p.size.y * 0.5f, 0});
        go->transform()->SetLocalScale(p.size);
        go->GetComponent<engine::MeshRenderer>()->material().color = kUnpainted;
        go->layer = kHubPaintableLayer;
        // A box is added only when the primitive brought no collider of any kind, so no object
        // ends up with two.
        if (!go->GetComponent<engine::Collider>()) go->AddComponent<engine::BoxCollider>();
        auto* paint = go->AddComponent<hub::ColorWorld>();
        paint->worldId = id++;
        // The list is filled in table order, in step with the ids.
        manager->_allColorWorld.emplace_back(paint);
    }
    world.EndBuild();
    return manager;
}

}  // namespace scenes
