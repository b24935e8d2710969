/*
 * Builds the card collection twice over from one card list: as a page opened from the HUD and as a
 * board standing in the world. The icons are painted first and registered under their names, which
 * is how views and flying cards refer to them. Page, button, flight layer and board follow,
 * because the CollectionsManager built at the end is given pointers to them. Its lists are filled
 * in one loop, so the same index means the same card in each.
 */
#include "scenes/HubWorldCards.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PaintedSprites.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteRegistry.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "foundation/kit/Page.h"
#include "foundation/kit/PageManager.h"
#include "foundation/texts/TextCatalog.h"
#include "hub_world/cards/CardList.h"
#include "hub_world/cards/CollectionView.h"
#include "hub_world/cards/CollectionsManager.h"
#include "hub_world/cards/TrainBuild.h"
#include "scenes/SceneKit.h"
#include "scenes/prefabs/UiElements.h"

namespace scenes {
namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;
using ui::Placement;

// Used both to create the page and to open it, so the two cannot drift apart.
constexpr const char* kPageName = "Collection";
constexpr int kPictureSize = 96;
const Vector2 kPagePanel{1200, 620};
const Vector2 kEntrySize{260, 400};
// Card width 260 plus a gap of 20. Four cards take 3 * 280 + 260 = 1100 units, which fits the 1160
// of the page's row and the 1200 of the board.
constexpr float kEntryStep = 280;
const Vector2 kFlyingIconSize{110, 110};
const Vector2 kBoardSize{1200, 520};     // canvas units
constexpr float kBoardScale = 0.006f;    // metres per canvas unit: a board 7.2 m wide
constexpr float kBoardHeight = 2.3f;     // metres from the foot to the middle of the board
const Color kBoardColor{0.35f, 0.25f, 0.18f, 1};
const Color kCardColor{0.95f, 0.92f, 0.82f, 1};

// Stores the painted pixels and the sprite entry under the same name, the card's icon. Both are
// needed: one holds the picture, the other tells the UI its name and size.
void PaintCard(engine::World& world, const hub::Card& card, const std::vector<hub::ModelPart>& picture) {
    hub::IconStyle style;
    style.size = kPictureSize;
    style.tiltDegrees = -12;
    engine::PaintedSprites::Paint(card.icon, hub::PaintIcon(picture, style));
    engine::Sprite sprite;
    sprite.name = card.icon;
    // Must equal the style's size above, or the entry would describe another picture size than the
    // one painted.
    sprite.width = sprite.height = kPictureSize;
    world.GetSystem<engine::UiSystem>().sprites().Add(sprite);
}

// One card: its picture over its name and "count/target", `column` of four along the parent.
hub::CollectionView* MakeCardView(engine::World& world, engine::Transform* parent, const std::string& name, int column,
                                  float fontSize) {
    // Subtracting 1.5 centres four columns on the parent: they land at -420, -140, 140 and 420. A
    // fifth would land at 700, outside the page panel's half width of 600.
    engine::Image* back = ui::MakeImage(world, name, parent,
                                        Placement::At({0.5f, 0.5f}, kEntrySize, {(float(column) - 1.5f) * kEntryStep, 0}), kCardColor);
    // Cards are for looking at only; with raycasts off, here and on the parts below, they do not
    // catch pointer hits meant for something else.
    back->raycastTarget = false;
    auto* view = back->gameObject()->AddComponent<hub::CollectionView>();
    view->icon = ui::MakeImage(world, "Icon", back->transform(), Placement::At({0.5f, 1}, {200, 200}, {0, -20}), Color::White());
    view->icon->raycastTarget = false;
    view->icon->preserveAspect = true;
    // Name and amount start empty; the view keeps pointers to both so that they can be filled in
    // later.
    view->cardName = ui::MakeText(world, "Name", back->transform(), Placement::At({0.5f, 0}, {250, 80}, {0, 110}), "", fontSize);
    view->cardName->color = ui::Palette::kButtonText;
    view->cardName->raycastTarget = false;
    view->amount = ui::MakeText(world, "Amount", back->transform(), Placement::At({0.5f, 0}, {250, 70}, {0, 30}), "", 44);
    view->amount->color = ui::Palette::kButtonText;
    view->amount->bold = true;
    view->amount->raycastTarget = false;
    return view;
}

// The board north of the plaza: a wooden panel with the four cards on a world canvas.
engine::Transform* MakeBoard(engine::World& world) {
    engine::GameObject* board = world.CreateGameObject("CardBoard");
    board->transform()->SetPosition(kHubCardBoard);
    board->AddComponent<hub::TrainBuild>();
    // The canvas measures 7.2 by 3.12 m, so the panel becomes 7.5 by 3.42 m and shows a rim of 15
    // cm on each side.
    const Vector3 panelSize{kBoardSize.x * kBoardScale + 0.3f, kBoardSize.y * kBoardScale + 0.3f, 0.2f};
    // Pushed back by 0.12 with half a thickness of 0.1, the panel's front lies 2 cm behind the
    // canvas. Without that gap it would cover or flicker through the cards, which are seen from
    // -z.
    SolidBlock(world, "CardBoardPanel", kHubCardBoard + Vector3{0, kBoardHeight, 0.12f}, panelSize, kBoardColor, 0);
    // The posts fill the space under the panel: its lower edge is at 2.3 - 1.71 = 0.59 m, so each
    // post is 0.59 m tall with its centre at half of that.
    for (float side : {-1.0f, 1.0f})
        SolidBlock(world, "CardBoardPost", kHubCardBoard + Vector3{side * (panelSize.x * 0.5f - 0.15f), (kBoardHeight - panelSize.y * 0.5f) * 0.5f, 0.12f},
                   {0.25f, kBoardHeight - panelSize.y * 0.5f, 0.25f}, kBoardColor, 0);

    engine::GameObject* canvasObject = world.CreateGameObject("CardBoardCanvas", board->transform());
    canvasObject->transform()->SetLocalPosition({0, kBoardHeight, 0});
    // From here down sizes are in canvas units, which lets the board reuse the page's card layout
    // unchanged.
    canvasObject->transform()->SetLocalScale({kBoardScale, kBoardScale, kBoardScale});
    canvasObject->AddComponent<engine::RectTransform>()->SetSizeDelta(kBoardSize);
    canvasObject->AddComponent<engine::Canvas>()->renderMode = engine::RenderMode::WorldSpace;
    // The canvas's transform is returned, not the board's, because cards must be parented below
    // the scaled canvas.
    return canvasObject->transform();
}

}  // namespace

// Needs the kit's HUD to have a parent and to sit under a canvas, since the flight layer is
// attached to the first and the manager takes the second.
hub::CollectionsManager* BuildHubCards(engine::World& world, const HubSceneKit& kit) {
    const foundation::TextCatalog texts = foundation::TextCatalog::LoadResource("texts/hub_world");
    const hub::CardList list = hub::CardList::LoadDefault();
    // Pictures run parallel to cards, so entry i of one belongs to entry i of the other.
    for (size_t i = 0; i < list.cards.size(); ++i) PaintCard(world, list.cards[i], list.pictures[i]);

    // The page and the button that opens it.
    ui::PageFrame frame = ui::MakePage(world, kit.pagesRoot, "CollectionPage", kPageName, kPagePanel,
                                       ui::Localized(texts, "collectionTitle"));
    // The row is 420 high and sits 40 below the middle, which leaves 140 of the panel's 620 units
    // free above it for the title and the close button.
    engine::RectTransform* row = ui::MakeRect(world, "Cards", frame.panel, Placement::At({0.5f, 0.5f}, {1160, 420}, {0, -40}));
    // The click handler outlives this function and its `frame`, so it captures a copy of this
    // reference.
    engine::Ref<foundation::Page> page = frame.page;
    engine::Button* close = ui::MakeButton(world, "CollectionClose", frame.panel, Placement::At({1, 1}, {90, 90}, {-60, -60}), "X", 44);
    close->onClick.AddListener([page] { foundation::Page::SafeClose(page); });
    // The page starts closed; it is hidden only after its row and close button are in place.
    frame.page->gameObject()->SetActive(false);
    engine::Button* open = ui::MakeButton(world, "CollectionButton", kit.hud, Placement::At({0, 1}, {170, 100}, {120, -200}),
                                          ui::Localized(texts, "collection"), 30);
    open->onClick.AddListener([] { foundation::PageManager::OpenPageByName(kPageName); });

    // Granted cards fly over everything, pages included, to the button.
    engine::RectTransform* flights = ui::MakeRect(world, "CardFlights", kit.hud->GetParent(), Placement::Fill());
    engine::RectTransform* spawnArea = ui::MakeRect(world, "CardSpawnArea", flights->transform(),
                                                    Placement::At({0.5f, 0.5f}, {360, 200}, {0, 60}));
    engine::Transform* board = MakeBoard(world);

    world.BeginBuild();
    auto* manager = world.CreateGameObject("CollectionsManager")->AddComponent<hub::CollectionsManager>();
    manager->SetCards(list);
    manager->thisInWorld = true;
    manager->spawnArea = spawnArea;
    // Flights end at the button that opens the page, so the button has to exist before the
    // manager.
    manager->targetPositionItem = open->gameObject()->GetComponent<engine::RectTransform>();
    manager->canvas = kit.hud->gameObject()->GetComponentInParent<engine::Canvas>();
    // Each pass appends one entry to all four lists. Adding to only some of them would shift later
    // cards against each other.
    for (size_t i = 0; i < list.cards.size(); ++i) {
        const int column = int(i);
        manager->collectionsInventory.push_back(MakeCardView(world, row->transform(), "Card" + std::to_string(i + 1), column, 30));
        manager->inWorld.push_back(MakeCardView(world, board, "BoardCard" + std::to_string(i + 1), column, 30));
        manager->sprites.push_back(list.cards[i].icon);
        // The icon's name is copied into the closure because `list` is gone once this function
        // returns, while the prefab is still to be called for each granted card.
        manager->prefabs.push_back([sprite = list.cards[i].icon](engine::World& w) {
            engine::GameObject* icon = w.CreateGameObject("FlyingCard");
            icon->AddComponent<engine::RectTransform>()->SetSizeDelta(kFlyingIconSize);
            auto* image = icon->AddComponent<engine::Image>();
            image->sprite = sprite;
            // An icon in flight passes over buttons and must not swallow their clicks.
            image->raycastTarget = false;
            image->preserveAspect = true;
            return icon;
        });
    }
    world.EndBuild();
    return manager;
}

}  // namespace scenes
