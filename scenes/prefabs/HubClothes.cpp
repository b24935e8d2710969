/*
 * Dresses characters and builds the scene's clothes interface. AddClothPlayer gives each figure
 * under a player its switchable bodies, faces and hairs, fills the outfit lists from the shared
 * catalogue, and leaves a callback that creates an outfit's pieces on demand. The icons are
 * painted once, straight from catalogue data, without creating those pieces. BuildHubClothes makes
 * the pages, the shop and the manager; BuildWardrobe then needs its result, because it hands the
 * wardrobe camera to that manager. Outfit ids serve as list indexes throughout.
 */
#include "scenes/prefabs/HubClothes.h"

#include <array>
#include <optional>
#include <vector>

#include <fmt/format.h>

#include "engine/camera/FollowCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PaintedSprites.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/figures/CharacterFigure.h"
#include "foundation/kit/Page.h"
#include "foundation/texts/TextCatalog.h"
#include "hub_character/IconPainter.h"
#include "hub_character/Player.h"
#include "hub_character/clothes/BuyClothTrigger.h"
#include "hub_character/clothes/ChooseGender.h"
#include "hub_character/clothes/ClothCatalog.h"
#include "hub_character/clothes/ClothGroup.h"
#include "hub_character/clothes/ClothManager.h"
#include "hub_character/clothes/ClothPlayer.h"
#include "hub_character/clothes/ClothShop.h"
#include "hub_character/clothes/ClothTriggerInventory.h"
#include "hub_character/clothes/ClothView.h"
#include "scenes/prefabs/HubPlayer.h"
#include "scenes/prefabs/SceneKitPrefabs.h"
#include "scenes/prefabs/UiElements.h"

namespace scenes::prefabs {
namespace {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Vector2;
using engine::Vector3;
using foundation::FigurePart;
using hub::ModelPart;
using ui::Placement;

constexpr int kWardrobeCameraPriority = 40;  // over the player's follow camera
// These colours are fixed for every figure, while skin and hair colours are read from the figure
// itself in BuildBody.
const Color kSneakers{0.95f, 0.95f, 0.97f, 1};
const Color kBrows{0.15f, 0.1f, 0.08f, 1};
const Color kCheeks{0.95f, 0.55f, 0.6f, 1};
const Color kLips{0.8f, 0.25f, 0.35f, 1};
const Color kBoothColor{0.55f, 0.4f, 0.6f, 1};
const Color kShopStand{0.85f, 0.8f, 0.7f, 1};
constexpr float kSlotSize = 150;

// A primitive under a figure part, in that part's own units.
GameObject* Piece(engine::MeshRenderer* on, const char* name, const ModelPart& shape) {
    engine::World& world = on->gameObject()->world();
    GameObject* go = world.CreateGameObject(name, on->transform());
    // Position and scale are relative to the part, so a scale of 1.1 means 1.1 times the part's
    // own scale on that axis.
    go->transform()->SetLocalPosition(shape.position);
    go->transform()->SetLocalScale(shape.scale);
    auto* mesh = go->AddComponent<engine::MeshRenderer>();
    mesh->primitive = shape.shape;
    mesh->material().color = shape.color;
    return go;
}

// An empty group under the figure with `pieces` (part, shape) below it.
GameObject* Group(foundation::CharacterFigure* figure, const char* name,
                  const std::vector<std::pair<FigurePart, ModelPart>>& pieces) {
    // The group object carries no geometry and is not the parent of its pieces, which hang under
    // the body parts. Switching this object alone therefore does not hide them through the
    // hierarchy; ClothGroup needs the member list for that. Parts the figure lacks are skipped, so
    // a group can have fewer members than `pieces`, or none.
    GameObject* group = figure->gameObject()->world().CreateGameObject(name, figure->transform());
    auto* members = group->AddComponent<hub::ClothGroup>();
    for (const auto& [part, shape] : pieces)
        if (engine::MeshRenderer* on = figure->Part(part)) {
            // The piece follows its part's pose; the group switches it on and off.
            GameObject* piece = Piece(on, name, shape);
            // Pieces start hidden, in step with the callers, which switch the group off right
            // after building it.
            piece->SetActive(false);
            members->members.emplace_back(piece);
        }
    return group;
}

// Takes the shape last so that it can default to a cube, then puts the values in the order
// ModelPart expects.
ModelPart Box(Vector3 position, Vector3 scale, Color color, PrimitiveType shape = PrimitiveType::Cube) {
    return {shape, position, scale, color};
}

// The switchable bodies, faces and hairs of one figure.
hub::BodyPart BuildBody(foundation::CharacterFigure* figure) {
    // Skin and hair colours come from this figure, so the added pieces match its own look.
    const Color skin = figure->PartColor(FigurePart::Head);
    const Color hair = figure->PartColor(FigurePart::Hair);
    hub::BodyPart body;
    // Scales a little over 1 let each piece enclose the shoe it hangs on. The version without
    // sneakers uses the same trick in skin colour, covering the shoe so that the foot looks bare.
    body.bodyWithSneakers = Group(figure, "BodyWithSneakers",
                                  {{FigurePart::LeftShoe, Box({0, 0.05f, 0}, {1.1f, 1.2f, 1.06f}, kSneakers)},
                                   {FigurePart::RightShoe, Box({0, 0.05f, 0}, {1.1f, 1.2f, 1.06f}, kSneakers)}});
    body.bodyWithoutSneakers = Group(figure, "BodyWithoutSneakers",
                                     {{FigurePart::LeftShoe, Box({0, 0.05f, 0}, {1.06f, 1.15f, 1.04f}, skin)},
                                      {FigurePart::RightShoe, Box({0, 0.05f, 0}, {1.06f, 1.15f, 1.04f}, skin)}});
    // The brows are centred at z 0.51 and are 0.04 deep, so they run from 0.49 to 0.53. That
    // crosses the front plane of a unit cube at 0.5 and leaves a thin relief on the face. The
    // cheeks and lips below use the same depth position.
    body.faceMan = Group(figure, "FaceMan",
                         {{FigurePart::Head, Box({-0.22f, 0.22f, 0.51f}, {0.3f, 0.07f, 0.04f}, kBrows)},
                          {FigurePart::Head, Box({0.22f, 0.22f, 0.51f}, {0.3f, 0.07f, 0.04f}, kBrows)}});
    body.faceGirl = Group(figure, "FaceGirl",
                          {{FigurePart::Head, Box({-0.3f, -0.12f, 0.51f}, {0.18f, 0.1f, 0.03f}, kCheeks)},
                           {FigurePart::Head, Box({0.3f, -0.12f, 0.51f}, {0.18f, 0.1f, 0.03f}, kCheeks)},
                           {FigurePart::Head, Box({0, -0.3f, 0.51f}, {0.22f, 0.06f, 0.03f}, kLips)}});
    // The man's hair is the figure's own hair part rather than a ClothGroup, so code that shows it
    // has to treat it as a plain object. It stays unset when the figure has no hair part.
    if (engine::MeshRenderer* manHair = figure->Part(FigurePart::Hair)) body.hairMan = manHair->gameObject();
    // Five pieces surround the head: a cap, a back panel, two sides and a sphere behind as the
    // tail. They hang on the head, not on the hair part, so they do not depend on the man's hair
    // being present or shown.
    body.hairGirl = Group(figure, "HairGirl",
                          {{FigurePart::Head, Box({0, 0.5f, -0.02f}, {1.14f, 0.22f, 1.12f}, hair)},
                           {FigurePart::Head, Box({0, -0.05f, -0.48f}, {1.14f, 1.1f, 0.2f}, hair)},
                           {FigurePart::Head, Box({-0.55f, 0.05f, 0}, {0.1f, 0.9f, 0.9f}, hair)},
                           {FigurePart::Head, Box({0.55f, 0.05f, 0}, {0.1f, 0.9f, 0.9f}, hair)},
                           {FigurePart::Head, Box({0, -0.2f, -0.75f}, {0.35f, 0.7f, 0.35f}, hair, PrimitiveType::Sphere)}});
    // hairMan is left out on purpose of this list: it is part of the figure and keeps the state it
    // was built with.
    for (const auto* group : {&body.bodyWithSneakers, &body.bodyWithoutSneakers, &body.faceMan, &body.faceGirl, &body.hairGirl})
        group->Get()->SetActive(false);
    return body;
}

// The primitive of one object, in the figure's space.
void AddVisible(std::vector<ModelPart>& out, const engine::Transform& figure, const engine::Transform& root) {
    // World sizes are divided by the figure's own world scale to bring them into its space. With a
    // figure scale of 2 and a part whose world scale is 1, the result is 0.5.
    // InverseTransformPoint does the same for the position.
    const engine::Vector3 figureScale = figure.GetLossyScale();
    auto add = [&](const engine::Transform& t) {
        const auto* mesh = t.gameObject()->GetComponent<engine::MeshRenderer>();
        // Only the renderer is tested, not whether the object is active. PaintIcons relies on
        // this, since the faces, hairs and bodies it collects are switched off at that time.
        if (!mesh) return;
        const Vector3 at = figure.InverseTransformPoint(t.GetPosition());
        const Vector3 s = t.GetLossyScale();
        out.push_back({mesh->primitive, at, {s.x / figureScale.x, s.y / figureScale.y, s.z / figureScale.z},
                       mesh->EffectiveColor()});
    };
    add(root);
}

// An outfit piece as it would lie on `on` (a part of the figure), in the figure's space.
void AddPiece(std::vector<ModelPart>& out, const engine::Transform& figure, const engine::Transform& on, const ModelPart& shape) {
    // No object exists for the piece yet, so its world size is worked out from the part's world
    // scale times the piece's scale. For a part at 0.5, a piece scale of 1.1 and a figure scale of
    // 1, that gives 0.55.
    const Vector3 figureScale = figure.GetLossyScale();
    const Vector3 s = on.GetLossyScale() * shape.scale;
    out.push_back({shape.shape, figure.InverseTransformPoint(on.TransformPoint(shape.position)),
                   {s.x / figureScale.x, s.y / figureScale.y, s.z / figureScale.z}, shape.color});
}

// The dresser's lists by body, in the order of its Bodies().
std::array<std::vector<std::optional<hub::Cloth>>*, 3> Lists(hub::ClothPlayer& d) {
    // The order is what ties a list to a body: index 0 is the default body, 1 the pogo stick, 2
    // the bicycle. AddClothPlayer uses the same index for the figures it finds, so changing the
    // order here would give outfits to the wrong body.
    return {&d.clothDefault, &d.clothPogostick, &d.clothBycicle};
}

// Paints "cloth_<id>" for every outfit: the first body dressed in it, seen from the front.
void PaintIcons(hub::ClothPlayer& dresser, foundation::CharacterFigure& figure, const hub::ClothCatalog& catalogue) {
    // Everything is gathered relative to this transform, so an icon does not depend on where the
    // player stands or which way it faces.
    const engine::Transform& base = *figure.transform();
    for (const auto& cloth : catalogue.cloths) {
        // Skips empty catalogue slots and ids for which the default body's list holds no entry.
        // The size test comes first because the id is used as an index right after it.
        if (!cloth || size_t(cloth->id) >= dresser.clothDefault.size() || !dresser.clothDefault[size_t(cloth->id)]) continue;
        std::vector<ModelPart> parts;
        // The figure's own hair is left out here and added further down only if the outfit asks
        // for hair, and then in the version for its gender.
        for (int p = 0; p < foundation::kFigurePartCount; ++p)
            if (engine::MeshRenderer* mesh = figure.Part(FigurePart(p)); mesh && FigurePart(p) != FigurePart::Hair)
                AddVisible(parts, base, *mesh->transform());
        // This must be the body built from `figure`; AddClothPlayer ensures it by passing the
        // first figure, whose body is the default one.
        const hub::BodyPart& body = dresser.bodyDefault;
        const bool women = cloth->skinGender == hub::Gender::Women;
        auto addGroup = [&](const engine::Ref<GameObject>& group) {
            // An unset group, or an object without a ClothGroup, simply adds nothing to the icon.
            const auto* members = group ? group.Get()->GetComponent<hub::ClothGroup>() : nullptr;
            if (!members) return;
            for (const auto& member : members->members)
                if (const GameObject* go = member.Get()) AddVisible(parts, base, *go->transform());
        };
        // The outfit's flags decide what shows beneath it: an outfit that replaces the body
        // suppresses both shoe variants, and face and hair are added only on request.
        if (!cloth->dontRenderBody)
            addGroup(cloth->bodyType == hub::BodyType::WithSneakers ? body.bodyWithSneakers : body.bodyWithoutSneakers);
        if (cloth->needRenderFace) addGroup(women ? body.faceGirl : body.faceMan);
        // The two hairs take different routes: the women's is a ClothGroup whose members are added
        // one by one, the man's is a single object added directly.
        if (cloth->needRenderHair) {
            if (women)
                addGroup(body.hairGirl);
            else if (GameObject* hair = body.hairMan.Get())
                AddVisible(parts, base, *hair->transform());
        }
        // The pieces are read from the catalogue because the dresser's own entries have their
        // outfit lists cleared.
        for (const hub::OutfitPiece& piece : cloth->outfit)
            if (const engine::MeshRenderer* on = figure.Part(piece.on)) AddPiece(parts, base, *on->transform(), piece.shape);
        // Stored under the name in the outfit's `icon` field, so whatever displays the icon has to
        // use that same name.
        engine::PaintedSprites::Paint(cloth->icon, hub::PaintIcon(parts));
    }
}

}  // namespace

// The figures must already be under the player when this runs: they are collected once, and one
// added later gets neither a body nor outfits.
hub::ClothPlayer* AddClothPlayer(hub::Player* player) {
    GameObject* root = player->gameObject();
    engine::World& world = root->world();
    // The callback below keeps its own share of the catalogue, so the data stays alive after this
    // function returns.
    const std::shared_ptr<const hub::ClothCatalog> catalogue = hub::ClothCatalog::Load();
    world.BeginBuild();
    auto* dresser = root->AddComponent<hub::ClothPlayer>();
    player->clothPlayer = dresser;
    const std::vector<foundation::CharacterFigure*> figures = root->GetComponentsInChildren<foundation::CharacterFigure>(true);
    std::vector<engine::Ref<foundation::CharacterFigure>> bodies;
    // There are three outfit lists, so at most three figures are used and further ones are
    // ignored. With fewer figures, the remaining bodies and lists stay as they were created.
    for (size_t b = 0; b < figures.size() && b < 3; ++b) {
        *dresser->Bodies()[b] = BuildBody(figures[b]);
        // Filled in the same loop as the lists, so index b means the same body here and in Lists
        // when the callback runs later.
        bodies.emplace_back(figures[b]);
        std::vector<std::optional<hub::Cloth>>& list = *Lists(*dresser)[b];
        // Sized to the catalogue so that an outfit's id can be its index, which requires every id
        // to be below that size. Empty catalogue slots stay empty here too: with outfits 0 and 2
        // in three slots, entry 1 holds no value.
        list.resize(catalogue->cloths.size());
        for (const auto& cloth : catalogue->cloths) {
            if (!cloth) continue;
            hub::Cloth entry = *cloth;
            // Each body has its own copy of the outfit's settings but not of its pieces, which are
            // read from the catalogue when needed.
            entry.outfit.clear();
            list[size_t(cloth->id)] = std::move(entry);
        }
    }
    // An outfit's pieces are laid on every body the first time it is put on.
    dresser->buildOutfit = [catalogue, bodies](hub::ClothPlayer& d, int id) {
        // The cast turns a negative id into a huge number, so -1 fails the same bounds test as an
        // id past the end. An unknown id then leaves the dresser unchanged.
        const hub::Cloth* cloth = size_t(id) < catalogue->cloths.size() ? catalogue->cloths[size_t(id)].get() : nullptr;
        if (!cloth) return;
        // Gathered once and reused for each body, since the pieces are given relative to body
        // parts and so fit any figure that has those parts.
        std::vector<std::pair<FigurePart, ModelPart>> pieces;
        for (const hub::OutfitPiece& piece : cloth->outfit) pieces.push_back({piece.on, piece.shape});
        const std::string name = fmt::format("Cloth{}", id);
        engine::World& w = d.gameObject()->world();
        // The callback runs on its own, after the outer build has ended, so it needs its own
        // BeginBuild and EndBuild pair.
        w.BeginBuild();
        for (size_t b = 0; b < bodies.size(); ++b) {
            foundation::CharacterFigure* figure = bodies[b].Get();
            std::optional<hub::Cloth>& entry = (*Lists(d)[b])[size_t(id)];
            // A figure that no longer exists, or a list without this outfit, is passed over so
            // that the other bodies still get their pieces.
            if (!figure || !entry) continue;
            GameObject* group = Group(figure, name.c_str(), pieces);
            group->SetActive(false);
            // Nothing here checks whether the outfit was built before. A second call with the same
            // id would create another group and add it to allCloths again, so the caller should
            // call once per outfit.
            entry->parts = {group};
            d.allCloths.emplace_back(group);
        }
        w.EndBuild();
    };
    world.EndBuild();
    // The flag is shared by all players for the whole run. It is set only when a figure is
    // available, so a player without figures leaves the painting to the next one.
    static bool painted = false;
    if (!painted && !figures.empty()) {
        painted = true;
        // Needs the body groups and the default list filled above, since the icons are composed
        // from both.
        PaintIcons(*dresser, *figures[0], *catalogue);
    }
    return dresser;
}

// Pages and the shop start hidden, while the components that open them sit on separate active
// objects. Run this before BuildWardrobe, which uses the returned manager.
HubClothes BuildHubClothes(engine::World& world, const SceneKitParts& kit, const HubPlayerRig& rig,
                           GameObject* followCamera, const foundation::TextCatalog& texts) {
    world.BeginBuild();
    HubClothes c;

    // The gender page: two big buttons.
    ui::PageFrame gender = ui::MakePage(world, kit.pagesRoot, "ChooseGenderPage", hub::ChooseGender::kPage, {900, 520},
                                        ui::Localized(texts, "chooseGender"));
    // The chooser stays active to open its page when the scene starts.
    auto* chooser = world.CreateGameObject("ChooseGender")->AddComponent<hub::ChooseGender>();
    // The buttons are 320 wide and centred at -200 and 200, so they cover -360 to -40 and 40 to
    // 360. That leaves a gap of 80 between them and keeps both inside the 900 wide page.
    const struct {
        const char* name;
        const char* label;
        float x;
        hub::Gender value;
    } choices[] = {{"ChooseMan", "genderMan", -200, hub::Gender::Man}, {"ChooseWomen", "genderWomen", 200, hub::Gender::Women}};
    for (const auto& choice : choices) {
        engine::Button* b = ui::MakeButton(world, choice.name, gender.panel, Placement::At({0.5f, 0.5f}, {320, 200}, {choice.x, -40}),
                                           ui::Localized(texts, choice.label), 48);
        // The listener holds a Ref and checks it on each click, so a press after the chooser is
        // gone does nothing. The gender is copied by value because `choices` is local to this
        // function.
        b->onClick.AddListener([ref = engine::Ref<hub::ChooseGender>(chooser), value = int(choice.value)] {
            if (hub::ChooseGender* g = ref.Get()) g->SetGender(value);
        });
    }
    gender.page->gameObject()->SetActive(false);
    c.genderPage = gender.page->gameObject();
    c.chooseGender = chooser;

    // The wardrobe page: the owned outfits in a grid along the bottom, the player visible above.
    engine::RectTransform* wardrobe = ui::MakeRect(world, "ClothInventoryPage", kit.pagesRoot, Placement::Fill());
    wardrobe->gameObject()->AddComponent<foundation::Page>()->pageName = hub::ClothManager::kInventoryPage;
    // The strip spans the width less 80, leaving 40 at each side. Its height of 150 + 40 = 190
    // fits one row of slots with 40 to spare.
    engine::Image* strip = ui::MakeImage(world, "Strip", wardrobe->transform(),
                                         {{0, 0}, {1, 0}, {0.5f, 0}, {0, 20}, {-80, kSlotSize + 40}}, ui::Palette::kPanel);
    ui::MakeText(world, "Title", wardrobe->transform(), Placement::At({0.5f, 1}, {900, 80}, {0, -70}),
                 ui::Localized(texts, "wardrobe"), 52)->bold = true;
    // The grid sits on the strip, which is also the manager's container below, so slots placed in
    // that container are arranged without positions of their own.
    auto* grid = strip->gameObject()->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = {kSlotSize, kSlotSize};
    grid->spacing = {12, 12};
    grid->childAlignment = engine::TextAnchor::MiddleCenter;
    wardrobe->gameObject()->SetActive(false);
    c.inventoryPage = wardrobe->gameObject();

    // The outfit shop page over the heads-up display: icon, price, buy and close.
    engine::Image* shop = ui::MakeImage(world, "ClothShopPage", kit.hud, Placement::At({0.5f, 0.5f}, {560, 460}, {0, 100}),
                                        ui::Palette::kPanel);
    engine::Image* icon = ui::MakeImage(world, "ClothIcon", shop->transform(), Placement::At({0.5f, 1}, {200, 200}, {0, -130}),
                                        Color::White());
    icon->preserveAspect = true;
    // Starts empty; ClothShop receives this text and the icon image as the places to show the
    // offered outfit.
    engine::Text* price = ui::MakeText(world, "Price", shop->transform(), Placement::At({0.5f, 0.5f}, {400, 60}, {0, -50}), "", 44);
    // Buy and close are 240 wide and centred at -130 and 130, so they cover -250 to -10 and 10 to
    // 250, with 20 between them on the 560 wide panel.
    engine::Button* buy = ui::MakeButton(world, "BuyClothButton", shop->transform(), Placement::At({0.5f, 0}, {240, 80}, {-130, 60}),
                                         ui::Localized(texts, "buy"), 36);
    engine::Button* close = ui::MakeButton(world, "CloseClothShopButton", shop->transform(),
                                           Placement::At({0.5f, 0}, {240, 80}, {130, 60}), ui::Localized(texts, "close"), 36,
                                           ui::Palette::kTrack);
    shop->gameObject()->SetActive(false);
    c.shopPage = shop->gameObject();

    // The shop and the manager share an object outside the pages, so hiding a page does not switch
    // off the component that has to open it again.
    GameObject* manager = world.CreateGameObject("ClothManager");
    c.shop = manager->AddComponent<hub::ClothShop>();
    c.shop->_shopPage = shop->gameObject();
    c.shop->_priceText = price;
    c.shop->_iconImage = icon;
    buy->onClick.AddListener([ref = engine::Ref<hub::ClothShop>(c.shop)] {
        if (hub::ClothShop* s = ref.Get()) s->Buy();
    });
    close->onClick.AddListener([ref = engine::Ref<hub::ClothShop>(c.shop)] {
        if (hub::ClothShop* s = ref.Get()) s->ClosePage();
    });

    c.manager = manager->AddComponent<hub::ClothManager>();
    c.manager->_container = strip->transform();
    c.manager->_virtualCamera = followCamera;
    // A factory for one wardrobe slot: each call builds a new button with no parent, and the
    // caller has to place it in the container. It captures nothing and gets the world as an
    // argument, so it can be called long after this function has returned.
    c.manager->_clothView = [](engine::World& w) {
        engine::Button* slot = ui::MakeButton(w, "ClothSlot", nullptr, Placement::At({0.5f, 0.5f}, {kSlotSize, kSlotSize}), "", 24,
                                              ui::Palette::kTrack);
        auto* view = slot->gameObject()->AddComponent<hub::ClothView>();
        engine::Image* picture = ui::MakeImage(w, "Icon", slot->transform(), Placement::Fill(8), Color::White());
        // The picture lies over the slot and would otherwise take the press meant for the button
        // beneath; the equipped mark is treated the same way.
        picture->raycastTarget = false;
        picture->preserveAspect = true;
        view->icon = picture;
        engine::Image* mark = ui::MakeImage(w, "Equipped", slot->transform(), Placement::At({1, 1}, {36, 36}, {-20, -20}),
                                            {0.36f, 0.8f, 0.45f, 1});
        mark->raycastTarget = false;
        // The mark is handed over as an object of its own so the view can switch it without
        // touching the icon.
        view->_isEquipObject = mark->gameObject();
        slot->onClick.AddListener([ref = engine::Ref<hub::ClothView>(view)] {
            if (hub::ClothView* v = ref.Get()) v->Action();
        });
        return slot->gameObject();
    };
    world.EndBuild();
    return c;
}

hub::BuyClothTrigger* BuildClothShopTrigger(engine::World& world, Vector3 position, int clothId) {
    const auto catalogue = hub::ClothCatalog::Load();
    const hub::Cloth* cloth = catalogue->Find(clothId);
    // An unknown outfit is logged and gives null, so callers have to check the result. This
    // returns before BeginBuild, which keeps the build calls paired.
    if (!cloth) {
        engine::Log::Error(fmt::format("[Clothes] No outfit {} for the shop at ({}, {}, {})", clothId, position.x, position.y, position.z));
        return nullptr;
    }
    world.BeginBuild();
    GameObject* go = world.CreateGameObject(fmt::format("ClothShop{}", clothId));
    // Raised by half the box's height, so the 2 m trigger reaches from the floor at `position` to
    // 2 m above it.
    go->transform()->SetPosition(position + Vector3{0, 1, 0});
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->SetSize({2, 2, 2});
    box->SetIsTrigger(true);
    auto* trigger = go->AddComponent<hub::BuyClothTrigger>();
    // Find has already succeeded for this id, so the slot is known to hold an outfit.
    trigger->cloth = catalogue->cloths[size_t(clothId)];
    // A stand with the outfit's first colours on it.
    GameObject* stand = world.CreateGameObject("Stand", go->transform());
    // The trigger's origin is 1 m up, so the stand's centre is at 1 - 0.6 = 0.4 m. A shape one
    // unit tall, scaled to 0.8, then stands from the floor to 0.8 m.
    stand->transform()->SetLocalPosition({0, -0.6f, 0});
    stand->transform()->SetLocalScale({0.8f, 0.8f, 0.8f});
    auto* standMesh = stand->AddComponent<engine::MeshRenderer>();
    standMesh->material().color = kShopStand;
    // The stand's top is at -0.2 in the trigger's space. The first swatch is 0.2 high and centred
    // at -0.1, so it rests exactly on it.
    float y = -0.1f;
    for (const hub::OutfitPiece& piece : cloth->outfit) {
        // The left leg stands for both legs, which avoids two equal swatches. Several pieces on
        // one of these parts give one swatch each, and pieces on other parts give none.
        if (piece.on != FigurePart::Torso && piece.on != FigurePart::Head && piece.on != FigurePart::LeftLeg) continue;
        GameObject* swatch = world.CreateGameObject("Swatch", go->transform());
        swatch->transform()->SetLocalPosition({0, y, 0});
        swatch->transform()->SetLocalScale({0.5f, 0.2f, 0.5f});
        auto* mesh = swatch->AddComponent<engine::MeshRenderer>();
        mesh->material().color = piece.shape.color;
        // A step of 0.22 for swatches 0.2 high leaves a gap of 0.02 between neighbours.
        y += 0.22f;
    }
    world.EndBuild();
    return trigger;
}

void BuildWardrobe(engine::World& world, Vector3 position, const HubClothes& clothes, const HubPlayerRig& rig) {
    world.BeginBuild();
    GameObject* zone = world.CreateGameObject("Wardrobe");
    // Raised by half of 3 m, so the zone starts at the floor.
    zone->transform()->SetPosition(position + Vector3{0, 1.5f, 0});
    auto* box = zone->AddComponent<engine::BoxCollider>();
    box->SetSize({3, 3, 3});
    box->SetIsTrigger(true);
    auto* wardrobe = zone->AddComponent<hub::ClothTriggerInventory>();
    // The booth's roof and back wall, out of the way while the player dresses.
    GameObject* booth = world.CreateGameObject("Booth", zone->transform());
    // The first entry is the roof, centred 3.1 m above the floor, and the second is the back wall
    // on the negative z side. The positive z side stays open for the camera.
    for (const auto& [at, size] : {std::pair{Vector3{0, 1.6f, 0}, Vector3{3.2f, 0.2f, 3.2f}},
                                   std::pair{Vector3{0, 0, -1.6f}, Vector3{3.2f, 3.2f, 0.2f}}}) {
        GameObject* wall = world.CreateGameObject("Wall", booth->transform());
        wall->transform()->SetLocalPosition(at);
        wall->transform()->SetLocalScale(size);
        wall->AddComponent<engine::MeshRenderer>()->material().color = kBoothColor;
    }
    // Both walls are children of the booth, so ClothTriggerInventory can hide them together by
    // switching one object, while the trigger itself stays active.
    wardrobe->_body = booth;

    // The wardrobe camera looks at the player's front from the zone's open side.
    GameObject* eye = world.CreateGameObject("WardrobeEye");
    // The zone ends 1.5 m in front of its centre, so an eye at 4 m stands 2.5 m outside it.
    eye->transform()->SetPosition(position + Vector3{0, 1.4f, 4});
    // Half a turn about the vertical makes the eye face negative z, back towards the booth.
    eye->transform()->SetEulerAngles({0, 180, 0});
    auto* camera = world.CreateGameObject("WardrobeCamera")->AddComponent<engine::FollowCamera>();
    camera->follow = eye->transform();
    camera->lookAt = rig.pivot;
    // A distance of 0 keeps the camera at the eye's own position instead of behind it.
    camera->cameraDistance = 0;
    camera->SetPriority(kWardrobeCameraPriority);
    // Off until someone activates it: while active, its high priority would take the view from the
    // player's camera.
    camera->gameObject()->SetActive(false);
    // The manager receives the camera's object to switch on and off. Without a manager the camera
    // is still built but stays off.
    if (clothes.manager) clothes.manager->_clothCamera = camera->gameObject();
    world.EndBuild();
}

}  // namespace scenes::prefabs
