/*
 * Places the shop stands of the creature mode: fixed ones that each sell one named creature, and
 * one that sells a surprise from a list. Both kinds start from the same pedestal, which carries
 * the solid body, the prompt's trigger and the label; a seller component and the display figures
 * are then added to its root. Creature ids are resolved against the catalogue passed in, while
 * figure descriptions are loaded separately and matched by the same id. An id the catalogue lacks
 * is logged and leaves its stand without that creature, and the build goes on.
 */
#include "scenes/ZumbrelStands.h"

#include <string>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh3D.h"
#include "foundation/figures/CreatureFigureDescription.h"
#include "foundation/texts/LanguageDirectory.h"
#include "scenes/ZumbrelPrefabs.h"
#include "scenes/prefabs/CreatureFigurePrefab.h"
#include "scenes/prefabs/FigureShapes.h"
#include "zumbrel_mode/creatures/ZumbrelCatalog.h"
#include "zumbrel_mode/stands/BuyRandomZumbrel.h"
#include "zumbrel_mode/stands/BuyZumbrel.h"

namespace scenes {
namespace {

using engine::Vector3;
using prefabs::AddShape;
using prefabs::BuildCreatureFigure;
using prefabs::CreatureFigureStyle;
using prefabs::CreatureMark;
using prefabs::FallbackCreatureFigure;

// ---- values of the stands ---------------------------------------------------------------------------
struct FixedStand {
    // An id as the catalogue spells it; it also serves as the visible name when the lookup fails.
    const char* creature;
    int price;
    foundation::ValueType currency;
    Vector3 position;
};
const FixedStand kFixedStands[] = {
    {"wobbleroot", 3000, foundation::ValueType::Coin, {-12, 0, -2}},
    {"lanternuk", 40, foundation::ValueType::Diamond, {-12, 0, 6}},
};
// Ids may repeat those of the fixed stands, as "lanternuk" does, because every stand looks its
// creature up and builds a figure of its own.
const char* const kRandomCreatures[] = {"fizzwick", "gloomberry", "tinderpaw", "lanternuk", "sprockleback"};
constexpr int kRandomPrice = 5000;
const Vector3 kRandomStand{12, 0, 2};
constexpr float kReach = 3;          // metres of a stand's prompt trigger
constexpr float kShowHeight = 1.4f;  // the showcase stands this high over the pedestal's top
constexpr engine::Color kPedestal{0.95f, 0.8f, 0.35f, 1};
constexpr engine::Color kRandomPedestal{0.55f, 0.4f, 0.95f, 1};

// Linear search that skips null entries and returns the first match. A miss is logged here, so
// callers only have to handle the null result.
zumbrel::ZumbrelPtr Find(const std::vector<zumbrel::ZumbrelPtr>& catalogue, std::string_view id) {
    for (const zumbrel::ZumbrelPtr& z : catalogue)
        if (z && z->id == id) return z;
    engine::Log::Error(fmt::format("[Stands] The catalogue has no creature \"{}\"; its stand has none", id));
    return nullptr;
}

// Only Diamond gets the symbol after the number; any other currency takes the dollar form, so 3000
// coins read "$3000".
std::string PriceText(int price, foundation::ValueType currency) {
    // The diamond is drawn from the sprite set for U+1F602.
    return currency == foundation::ValueType::Diamond ? fmt::format("{} \U0001F602", price) : fmt::format("${}", price);
}

// A pedestal with the prompt's trigger and a label; the interactable goes on the returned root.
engine::GameObject* Pedestal(engine::World& world, const std::string& name, const Vector3& at, engine::Color color,
                             const std::string& label) {
    engine::GameObject* root = world.CreateGameObject(name);
    root->transform()->SetPosition(at);
    // The box is 1 high and centred at 0.5, so it rests on the root's origin and its top is at 1.
    // The cube drawn below repeats the same size and centre; change them together or players will
    // bump into something they can't see.
    auto* body = root->AddComponent<engine::BoxCollider>();
    body->SetSize({1.6f, 1, 1.6f});
    body->SetCenter({0, 0.5f, 0});
    // A separate trigger, wider than the body: with a radius of 3 around a box reaching 0.8 from
    // its centre, the player gets in range well before touching the pedestal.
    auto* reach = root->AddComponent<engine::SphereCollider>();
    reach->SetIsTrigger(true);
    reach->SetRadius(kReach);
    reach->SetCenter({0, 1, 0});
    AddShape(root->transform(), engine::PrimitiveType::Cube, "Pedestal", {0, 0.5f, 0}, {1.6f, 1, 1.6f}, color);
    MakeWorldLabel(world, root->transform(), {0, 3.6f, 0}, "Label", 0.42f)->SetText(label);
    return root;
}

// The entries are positional: Russian, English, Turkish. A new wording must keep that order.
foundation::LanguageDirectory BuyTitle(const std::string& what, const std::string& price) {
    return {fmt::format("Купить {} за {}", what, price), fmt::format("Buy {} for {}", what, price),
            fmt::format("{} satın al: {}", what, price)};
}

CreatureFigureStyle StyleOf(const zumbrel::Zumbrel& z, const zumbrel::ZumbrelCatalog& colours) {
    return {.rarityStep = int(z.rare), .rarityColor = colours.rareColors[size_t(z.rare)], .mark = CreatureMark::None};
}

}  // namespace

ZumbrelStands BuildZumbrelStands(engine::World& world, const std::vector<zumbrel::ZumbrelPtr>& catalogue) {
    ZumbrelStands out;
    const auto figures = foundation::LoadCreatureFigures(zumbrel::ZumbrelCatalog::DefaultFile());
    // Default-constructed, not loaded from the catalogue file, so the figures' rarity colours here
    // are the class defaults.
    const zumbrel::ZumbrelCatalog colours;  // the rarity colours' defaults
    // Creatures without a described figure get a fallback made from their id, so each one found in
    // the catalogue has something to show. Capturing by reference is fine because the lambda is
    // used only inside this function.
    auto figureOf = [&figures](const zumbrel::Zumbrel& z) {
        auto it = figures.find(z.id);
        return it != figures.end() ? it->second : FallbackCreatureFigure(z.id, 1.2f);
    };

    int n = 0;
    for (const FixedStand& stand : kFixedStands) {
        zumbrel::ZumbrelPtr z = Find(catalogue, stand.creature);
        std::string price = PriceText(stand.price, stand.currency);
        // With an unknown creature the stand is still built and returned, labelled with the raw
        // id; its seller then holds a null creature and no figure is added.
        std::string name = z ? z->zumbrelName : stand.creature;
        engine::GameObject* root =
            Pedestal(world, "Stand " + std::to_string(++n), stand.position, kPedestal, name + "\n" + price);
        auto* seller = root->AddComponent<zumbrel::BuyZumbrel>();
        seller->zumbrel = z;
        seller->price = stand.price;
        seller->valueType = stand.currency;
        seller->title = BuyTitle(name, price);
        seller->offset = {0, 2.6f, 0};
        if (z) {
            engine::GameObject* show = world.CreateGameObject("Show", root->transform());
            // Height 1 is the pedestal's top, so the figure's root sits right on it.
            show->transform()->SetLocalPosition({0, 1, 0});
            BuildCreatureFigure(show->transform(), figureOf(*z), StyleOf(*z, colours));
        }
        out.fixed.push_back(seller);
    }

    std::string price = PriceText(kRandomPrice, foundation::ValueType::Coin);
    engine::GameObject* root = Pedestal(world, "Random Stand", kRandomStand, kRandomPedestal, "? ? ?\n" + price);
    auto* draw = root->AddComponent<zumbrel::BuyRandomZumbrel>();
    draw->price = kRandomPrice;
    draw->valueType = foundation::ValueType::Coin;
    draw->title = {fmt::format("Случайный зумбрел за {}", price), fmt::format("A surprise Zumbrel for {}", price),
                   fmt::format("Sürpriz Zumbrel: {}", price)};
    draw->offset = {0, 2.6f, 0};
    for (const char* id : kRandomCreatures) {
        zumbrel::ZumbrelPtr z = Find(catalogue, id);
        // Skipping before either list grows keeps randomZumbrels and targetObjects parallel: entry
        // k of one is the figure of entry k of the other.
        if (!z) continue;
        draw->randomZumbrels.push_back(z);
        engine::GameObject* show = world.CreateGameObject("Show " + z->id, root->transform());
        // This comes to 1 + 1.4 - 1.2 = 1.2 above the root, or 0.2 over the pedestal's top. All
        // the figures share this one spot, so they overlap while more than one is visible.
        show->transform()->SetLocalPosition({0, 1 + kShowHeight - 1.2f, 0});
        BuildCreatureFigure(show->transform(), figureOf(*z), StyleOf(*z, colours));
        draw->targetObjects.emplace_back(show);
    }
    out.random = draw;
    return out;
}

}  // namespace scenes
