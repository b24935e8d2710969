/*
 * Builds the fortune wheel page and the item shop page, along with helpers that
 * ZumbrelPeriphery.cpp uses too: the click sound, a page with a close button, a button that opens
 * a page, and a trigger pad in the world. Both page builders take the same path: make a closed
 * page, add its button to the heads-up canvas, fill the panel, then hand the created elements to
 * the component that runs it. Prizes and products come from the tables at the top. The wheel's
 * manager lives on its page, while the shop's component has an object of its own.
 */
#include "scenes/ZumbrelPeripheryPages.h"

#include <cmath>
#include <string>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/creature_kit/PageManager_Zumbrel.h"
#include "foundation/kit/Page.h"
#include "foundation/kit/UISound.h"
#include "foundation/texts/TextCatalog.h"
#include "scenes/prefabs/FigureShapes.h"
#include "scenes/prefabs/UiElements.h"
#include "zumbrel_mode/items/ItemCatalog.h"
#include "zumbrel_mode/shop/ItemProduct.h"
#include "zumbrel_mode/shop/Shop_Zumbrel.h"
#include "zumbrel_mode/wheel/FortuneWheelManager.h"

namespace scenes {
namespace {

using engine::Vector2;
using ui::Placement;
using zumbrel::WheelRewardKind;

// ---- values ---------------------------------------------------------------------------------------
// The HUD buttons, right of the cross-promotion button (box corners from the screen's top left).
const Vector2 kWheelButtonCorner{340, -315};
// Each corner lies 160 right of the one before, the button width of 150 plus a gap of 10, so this
// button ends at x 650.
const Vector2 kShopButtonCorner{500, -315};
const Vector2 kHudButtonSize{150, 70};
const Vector2 kPanel{1500, 820};

// One prize of the wheel. The kind decides which of the last two fields matters: coins and
// diamonds use the amount, a creature uses its id.
struct Sector {
    const char* label;
    // As the weights add up to 100, each reads as a percentage: the coin rows hold 25 + 20 + 8 +
    // 12 = 65, diamonds 20 and creatures 15. Raising one means lowering another to keep that
    // reading.
    int weight;
    WheelRewardKind kind;
    int amount;
    const char* zumbrelId;
};
// In wheel order; the weights sum to 100.
const Sector kSectors[] = {
    {"$500", 25, WheelRewardKind::Coins, 500, ""},
    {"10 \U0001F48E", 15, WheelRewardKind::Diamonds, 10, ""},
    {"$1500", 20, WheelRewardKind::Coins, 1500, ""},
    {"Grimbles", 10, WheelRewardKind::Zumbrel, 0, "grimbles"},
    {"$5000", 8, WheelRewardKind::Coins, 5000, ""},
    {"50 \U0001F48E", 5, WheelRewardKind::Diamonds, 50, ""},
    {"$2500", 12, WheelRewardKind::Coins, 2500, ""},
    {"Lanternuk", 5, WheelRewardKind::Zumbrel, 0, "lanternuk"},
};
constexpr float kWheelSize = 560;
// Measured from the wheel's centre to the middle of a 150 x 70 patch. A patch straight to the
// right reaches 200 + 75 = 275, just inside the wheel's radius of 280, so a wider patch needs a
// smaller radius here.
constexpr float kLabelRadius = 200;
// Time from one free turn to the next.
constexpr int kFreeTurnMinutes = 15;
// Sectors take these in turn by i % 2. The eight sectors end on the second colour next to sector
// 0's first; with an odd number, the two neighbours at the seam would look the same.
const engine::Color kSectorColors[] = {{0.95f, 0.45f, 0.35f, 1}, {0.35f, 0.65f, 0.95f, 1}};

// The shop's products, in display order (ids of the item definitions).
const char* const kShopProducts[] = {"spring_jump", "spring_speed", "spring_combo"};
const Vector2 kShopCardSize{420, 560};
// Three cards need 3 x 420 + 2 x 40 = 1340 of the container's 1400. A fourth would need 1800, so
// adding a product means resizing cards or container.
constexpr float kShopCardSpacing = 40;

}  // namespace

// Does nothing when no sound manager is present, so click handlers can call it without a check.
void PlayClick() {
    if (foundation::UISound* sound = foundation::UISound::manager.Get()) sound->PlayClick(true);
}

// The page is returned switched off, and the caller goes on filling frame.panel. The close button
// stands at the panel's bottom centre, so keep content clear of that strip. The page name is
// separate from the object name.
ui::PageFrame MakeClosablePage(engine::World& world, const ZumbrelPagePlaces& places, const char* objectName,
                               const char* pageName, Vector2 panelSize, const std::string& title,
                               const char* closeName, const std::string& closeLabel) {
    ui::PageFrame frame = ui::MakePage(world, places.pagesRoot, objectName, pageName, panelSize, title);
    engine::Ref<foundation::Page> page = frame.page;
    engine::Button* close =
        ui::MakeButton(world, closeName, frame.panel, Placement::At({0.5f, 0}, {360, 90}, {0, 50}), closeLabel);
    // The handle is captured by value, since the listener outlives this call's locals.
    close->onClick.AddListener([page] {
        PlayClick();
        foundation::Page::SafeClose(page);
    });
    // Registers the caller's companions with the page, which hides them while it is open.
    for (engine::GameObject* companion : places.hiddenWhileOpen) frame.page->_closeAndOpenObject.emplace_back(companion);
    frame.page->gameObject()->SetActive(false);
    return frame;
}

// The page is opened through the page manager rather than by activating its object directly. Every
// button made here has the size kHudButtonSize, and the corner counts from the canvas's top left.
engine::Button* MakePageButton(engine::World& world, engine::Transform* hud, const char* name, Vector2 corner,
                               const std::string& label, float fontSize, engine::Color color, foundation::Page* page) {
    engine::Button* open = ui::MakeButton(world, name, hud, {{0, 1}, {0, 1}, {0, 1}, corner, kHudButtonSize}, label,
                                          fontSize, color);
    engine::Ref<foundation::Page> ref = page;
    open->onClick.AddListener([ref] {
        PlayClick();
        foundation::PageManager_Zumbrel::OpenPage(ref);
    });
    return open;
}

// Gives a pad with a trigger and a visible mat but no behaviour; the caller adds the component
// that reacts to entries.
engine::GameObject* MakeTriggerPad(engine::World& world, const std::string& name, const engine::Vector3& position,
                                   float size, engine::Color color) {
    engine::GameObject* pad = world.CreateGameObject(name);
    pad->transform()->SetPosition(position);
    auto* trigger = pad->AddComponent<engine::BoxCollider>();
    trigger->SetIsTrigger(true);
    trigger->SetSize({size, 2, size});
    // Centre 1 and height 2 make the trigger stand on the pad's position. The mat follows the same
    // rule, 0.04 thick with its centre at 0.02, and has the trigger's footprint, so what the
    // player sees is what reacts.
    trigger->SetCenter({0, 1, 0});
    prefabs::AddShape(pad->transform(), engine::PrimitiveType::Cube, "Mat", {0, 0.02f, 0}, {size, 0.04f, size}, color);
    return pad;
}

zumbrel::FortuneWheelManager* BuildFortuneWheelPage(engine::World& world, const ZumbrelPagePlaces& places) {
    const foundation::TextCatalog texts = foundation::TextCatalog::LoadResource("texts/zumbrel_mode");
    // The close button's name is searched for again further down to fill CloseWheel. Change both
    // together, or CloseWheel stays unset.
    ui::PageFrame frame = MakeClosablePage(world, places, "WheelPage", "Wheel", kPanel, ui::Localized(texts, "wheelTitle"),
                                           "WheelCloseButton", ui::Localized(texts, "close"));
    MakePageButton(world, places.hudCanvas, "WheelButton", kWheelButtonCorner, ui::Localized(texts, "wheel"), 26,
                   {0.95f, 0.55f, 0.85f, 1}, frame.page);

    // The wheel: a disc of sectors whose labels turn with it, and the pointer at its top.
    engine::Image* circle = ui::MakeImage(world, "Circle", frame.panel,
                                          Placement::At({0.5f, 0.5f}, {kWheelSize, kWheelSize}, {-300, 10}),
                                          {0.2f, 0.22f, 0.3f, 1});
    circle->raycastTarget = false;
    // Being on the page's object, the manager is inactive until the page is opened.
    auto* wheel = frame.page->gameObject()->AddComponent<zumbrel::FortuneWheelManager>();
    wheel->Circle = circle->transform();
    const size_t count = std::size(kSectors);
    for (size_t i = 0; i < count; ++i) {
        const Sector& s = kSectors[i];
        // Turning the wheel by the sector's angle brings its label under the pointer.
        const float radians = zumbrel::FortuneWheelManager::SectorAngle(i, count) * 3.14159265f / 180;
        // Sine for x and cosine for y make angles run clockwise from the top: 0 degrees gives (0,
        // 200), 90 degrees gives (200, 0). The patches are children of the circle, so they turn
        // with it.
        engine::Image* patch = ui::MakeImage(world, fmt::format("Sector{}", i), circle->transform(),
                                             Placement::At({0.5f, 0.5f}, {150, 70},
                                                           {std::sin(radians) * kLabelRadius, std::cos(radians) * kLabelRadius}),
                                             kSectorColors[i % 2]);
        patch->raycastTarget = false;
        engine::Text* label = ui::MakeText(world, "Label", patch->transform(), Placement::Fill(), "", 28);
        label->bold = true;
        zumbrel::FortuneWheelSector sector;
        sector.ValueTextObject = label;
        sector.RewardValue = s.label;
        sector.Probability = s.weight;
        sector.RewardCallback = {s.kind, s.amount, s.zumbrelId};
        // Pushed in the loop's order, so an index into Sectors and the angle of its patch belong
        // together. Sorting the list apart from the patches would put prizes under the wrong
        // labels.
        wheel->Sectors.push_back(std::move(sector));
    }
    // A child of the panel and not of the circle, so it stays put while the wheel turns. Its
    // centre is at 10 + 280 + 20 = 310; being 70 high, it reaches down to 275 and overlaps the
    // wheel's top edge at 290 by 15.
    engine::Image* pointer = ui::MakeImage(world, "Pointer", frame.panel,
                                           Placement::At({0.5f, 0.5f}, {40, 70}, {-300, 10 + kWheelSize / 2 + 20}),
                                           {1, 0.85f, 0.2f, 1});
    pointer->raycastTarget = false;

    // The turns: 50 diamonds, or free once its time has come (the button counts down meanwhile).
    engine::Button* paid = ui::MakeButton(world, "WheelSpinButton", frame.panel,
                                          Placement::At({0.5f, 0.5f}, {420, 110}, {360, 120}),
                                          ui::Localized(texts, "wheelSpin"), 36);
    engine::Button* free = ui::MakeButton(world, "WheelFreeButton", frame.panel,
                                          Placement::At({0.5f, 0.5f}, {420, 110}, {360, -30}),
                                          ui::Localized(texts, "wheelFree"), 36, {0.45f, 0.85f, 0.5f, 1});
    wheel->PaidTurnButton = paid;
    wheel->FreeTurnButton = free;
    // The countdown uses the free button's own label, which is why the ready text below is the
    // same wording the button was created with.
    wheel->FreeTurnTimerText = free->gameObject()->GetComponentInChildren<engine::Text>();
    wheel->freeTurnReadyText = ui::Localized(texts, "wheelFree");
    // The wait is split over three fields, here 0 hours, 15 minutes and 0 seconds.
    wheel->TimerMaxHours = 0;
    wheel->TimerMaxMinutes = kFreeTurnMinutes;
    wheel->TimerMaxSeconds = 0;
    // Hidden while the wheel spins: the page's close button.
    for (engine::Transform* child : frame.panel->children())
        if (child->gameObject()->name == "WheelCloseButton") wheel->CloseWheel = child->gameObject();
    engine::Ref<zumbrel::FortuneWheelManager> ref = wheel;
    // Paid and free turns differ in the manager's method they call; each handler checks that the
    // manager still exists.
    paid->onClick.AddListener([ref] {
        PlayClick();
        if (zumbrel::FortuneWheelManager* w = ref.Get()) w->TurnWheelButtonClick();
    });
    free->onClick.AddListener([ref] {
        PlayClick();
        if (zumbrel::FortuneWheelManager* w = ref.Get()) w->TurnWheelForFree();
    });
    return wheel;
}

zumbrel::Shop_Zumbrel* BuildItemShopPage(engine::World& world, const ZumbrelPagePlaces& places) {
    const foundation::TextCatalog texts = foundation::TextCatalog::LoadResource("texts/zumbrel_mode");
    ui::PageFrame frame = MakeClosablePage(world, places, "ShopPage", "Shop", kPanel, ui::Localized(texts, "shopTitle"),
                                           "ShopCloseButton", ui::Localized(texts, "close"));
    MakePageButton(world, places.hudCanvas, "ShopButton", kShopButtonCorner, ui::Localized(texts, "shop"), 26,
                   {0.55f, 0.9f, 0.45f, 1}, frame.page);
    // The shop itself stays active, so the cards are there from the scene's start.
    auto* shop = world.CreateGameObject("Shop_Zumbrel")->AddComponent<zumbrel::Shop_Zumbrel>();
    engine::RectTransform* container =
        ui::MakeRect(world, "Cards", frame.panel, Placement::At({0.5f, 0.5f}, {1400, 580}, {0, 10}));
    shop->_container = container->transform();
    auto* row = container->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    row->spacing = kShopCardSpacing;
    // The row leaves width and height alone, so cards keep the size they set themselves and the
    // layout just spaces and centres them.
    row->childControlWidth = false;
    row->childControlHeight = false;
    row->childAlignment = engine::TextAnchor::MiddleCenter;

    const zumbrel::ItemCatalog catalog = zumbrel::ItemCatalog::LoadFolder(zumbrel::ItemCatalog::DefaultFolder());
    for (const char* id : kShopProducts) {
        zumbrel::ItemPtr found;
        for (const auto& item : catalog.items)
            if (item->id == id) found = item;
        // A missing product is logged and left out, so the remaining ones close up in the row
        // without an empty card.
        if (found)
            shop->products.push_back(found);
        else
            engine::Log::Error(fmt::format("[Shop] No item \"{}\" to sell", id));
    }
    // Fetched once and copied into the card factory, because the text catalogue is a local that is
    // gone when the factory runs.
    const std::string buyLabel = ui::Localized(texts, "shopBuy");
    // A card: icon, name, description, price and its buy button. Cards line up left to right by
    // their order under the container.
    shop->_itemProduct = [buyLabel](engine::World& w) {
        engine::GameObject* root = w.CreateGameObject("ItemCard");
        auto* rect = root->AddComponent<engine::RectTransform>();
        rect->SetPlacement({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, kShopCardSize);
        root->AddComponent<engine::Image>()->color = {0.22f, 0.25f, 0.34f, 1};
        // The card leaves the factory with blank texts and a plain white icon, and no product is
        // set here. The fields wired below are what the component has for showing one.
        auto* card = root->AddComponent<zumbrel::ItemProduct>();
        card->itemIcon = ui::MakeImage(w, "Icon", root->transform(), Placement::At({0.5f, 1}, {160, 160}, {0, -30}),
                                       engine::Color::White());
        card->itemIcon->raycastTarget = false;
        card->itemName_view = ui::MakeText(w, "Name", root->transform(), Placement::At({0.5f, 1}, {400, 50}, {0, -220}), "", 34);
        card->itemDescription_view =
            ui::MakeText(w, "Description", root->transform(), Placement::At({0.5f, 1}, {380, 140}, {0, -320}), "", 24);
        card->itemPrice_view = ui::MakeText(w, "Price", root->transform(), Placement::At({0.5f, 0}, {400, 50}, {0, 140}), "", 36);
        engine::Button* buy = ui::MakeButton(w, "ShopBuyButton", root->transform(),
                                             Placement::At({0.5f, 0}, {300, 80}, {0, 50}), buyLabel, 32);
        // Each card's button captures a handle to its own component, so a click buys that card's
        // product and a click after the card is gone just makes the sound.
        engine::Ref<zumbrel::ItemProduct> self = card;
        buy->onClick.AddListener([self] {
            PlayClick();
            if (zumbrel::ItemProduct* p = self.Get()) p->Buy();
        });
        // The card has no parent yet; the shop holds the container it belongs under.
        return root;
    };
    return shop;
}

}  // namespace scenes
