/*
 * Assembles the tower scenes' interface and world objects in code and wires them to the components
 * that run them. BuildDrevikHud has to come first: the struct it returns carries the present
 * buttons that BuildDrevikPresents turns into views and the pets button that
 * BuildPetsInventoryPage listens to. Pages start switched off and are opened and closed by name
 * through PageManager_Zumbrel, so a name used by a button must match the one its page was built
 * with. Click handlers that call a component hold it as an engine::Ref and test it first.
 */
#include "scenes/prefabs/DrevikPrefabs.h"

#include <memory>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/creature_kit/PageManager_Zumbrel.h"
#include "foundation/creature_kit/PresentsView_Drevik.h"
#include "foundation/kit/Page.h"
#include "foundation/participant/PetPoints.h"
#include "foundation/texts/TextCatalog.h"
#include "minigames/drevik/Drevik_GoToLevel.h"
#include "minigames/drevik/Drevik_NPC.h"
#include "minigames/drevik/PetCase.h"
#include "minigames/drevik/PetCaseManager.h"
#include "minigames/drevik/PresentsManager_Drevik.h"
#include "minigames/drevik/ValueSystem_Drevik.h"
#include "minigames/drevik/WingItemUI.h"
#include "minigames/drevik/WingsShop.h"
#include "minigames/pets/PetView.h"
#include "minigames/pets/PetsInventory.h"
#include "scenes/prefabs/CharacterFigurePrefab.h"
#include "scenes/prefabs/CreatureFigurePrefab.h"
#include "scenes/prefabs/UiElements.h"

namespace scenes::prefabs {
namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;
using engine::World;
using ui::Placement;

const Color kHudPanel{0, 0, 0, 0.35f};
// Used for both the counter's text and its flying icon, so a change recolours the two together;
// kWinColor does the same for wins.
const Color kCoinColor{1, 0.8f, 0.2f, 1};
const Color kWinColor{0.55f, 0.85f, 1, 1};
const Color kLockColor{0, 0, 0, 0.6f};
// Side of the square present buttons, but only the width of the wings and pets buttons, which are
// 70 high.
constexpr float kHudButton = 110;

// Takes anchor, offset, size, while Placement::At takes anchor, size, offset. All three are
// Vector2, so a swapped pair compiles without a word and shows only on screen.
engine::Button* HudButton(World& world, const char* name, engine::Transform* parent, Vector2 anchor, Vector2 offset,
                          Vector2 size, const std::string& label, float font = 24) {
    return ui::MakeButton(world, name, parent, Placement::At(anchor, size, offset), label, font);
}

// A page opened and closed by the HUD: a dim backdrop, a centred panel with a title and a close
// button in its corner.
struct PageParts {
    // Sits on the backdrop's object, so page->gameObject() is the root of the whole page and the
    // place for components that belong to it.
    foundation::Page* page = nullptr;
    // Parent for the page's contents; offsets of the children are relative to this panel, not to
    // the screen.
    engine::Transform* panel = nullptr;
    // Already closes the page when clicked; builders may add further listeners to it or hide it.
    engine::Button* close = nullptr;
};

// `object` names the scene object and `name` is what the page manager looks up, for example
// "WingsShopPage" and "WingsShop". The page comes back inactive, and callers go on filling its
// panel in that state.
PageParts MakeDrevikPage(World& world, engine::Transform* pages, const char* object, const char* name, Vector2 size,
                         const std::string& title, const foundation::TextCatalog& texts) {
    PageParts parts;
    engine::Image* dim = ui::MakeImage(world, object, pages, Placement::Fill(), ui::Palette::kDim);
    parts.page = dim->gameObject()->AddComponent<foundation::Page>();
    parts.page->pageName = name;
    engine::Image* panel = ui::MakeImage(world, "Panel", dim->transform(), Placement::At({0.5f, 0.5f}, size), ui::Palette::kPanel);
    parts.panel = panel->transform();
    // The title is 200 narrower than the panel: 1200 on the 1400 wide wing shop.
    ui::MakeText(world, "Title", parts.panel, Placement::At({0.5f, 1}, {size.x - 200, 80}, {0, -60}), title, 48)->bold = true;
    parts.close = ui::MakeButton(world, "Close", parts.panel, Placement::At({1, 1}, {180, 70}, {-110, -55}),
                                 ui::Localized(texts, "drevik_Close"), 30);
    // Copied into a string that the listener owns, so the click does not depend on the caller's
    // pointer still being valid.
    std::string pageName = name;
    parts.close->onClick.AddListener([pageName] { foundation::PageManager_Zumbrel::ClosePageByName(pageName); });
    dim->gameObject()->SetActive(false);
    return parts;
}

// Returns a factory, so each call makes a new icon in the captured colour. The icon has no parent
// yet; whoever calls the factory has to place it. Its raycasts are off so that an icon passing
// over a button does not swallow the click.
engine::Prefab IconPrefab(Color color) {
    return [color](World& world) {
        engine::GameObject* icon = world.CreateGameObject("FlyingIcon");
        icon->AddComponent<engine::RectTransform>()->SetSizeDelta({36, 36});
        auto* image = icon->AddComponent<engine::Image>();
        image->color = color;
        image->raycastTarget = false;
        return icon;
    };
}

// The position is the middle of the block in the parent's space, and the size is applied as the
// block's own scale, so the parent stays unscaled and other things on it keep their measures.
void Block(World& world, engine::Transform* parent, Vector3 position, Vector3 size, Color color) {
    engine::GameObject* part = engine::MeshRenderer::CreatePrimitive(world, engine::PrimitiveType::Cube, "Block");
    part->transform()->SetParent(parent, false);
    part->transform()->SetLocalPosition(position);
    part->transform()->SetLocalScale(size);
    part->GetComponent<engine::MeshRenderer>()->material().color = color;
}

}  // namespace

// The figure and the rarity are copied out of `pet` before the factory is made, so followers can
// be built after the Pet passed in is gone, and later changes to it do not reach them.
engine::Prefab MakePetFollowerPrefab(const minigames::Pet& pet) {
    foundation::CreatureFigureDescription figure = pet.figure;
    int step = int(pet.rare.rareType);
    return [figure, step](World& world) {
        engine::GameObject* root = world.CreateGameObject("Pet");
        root->AddComponent<minigames::PetInWorld>();
        CreatureFigureStyle style;
        style.rarityStep = step;
        // One colour per rarity, in the order of rareType's values; reordering that enum would
        // recolour the followers.
        static const Color kRare[] = {{0.75f, 0.75f, 0.75f, 1}, {0.35f, 0.8f, 0.35f, 1}, {0.3f, 0.55f, 1, 1},
                                      {0.7f, 0.35f, 0.95f, 1}, {1, 0.75f, 0.15f, 1}};
        // Only the colour wraps: a step of 5 takes the grey of step 0 again, while rarityStep
        // stays 5 and still decides the marks the figure gets.
        style.rarityColor = kRare[step % 5];
        BuildCreatureFigure(root->transform(), figure, style);
        return root;
    };
}

DrevikHud BuildDrevikHud(World& world, engine::Transform* hud, const foundation::TextCatalog& texts,
                         const std::vector<std::pair<int, int>>& levels) {
    // Everything up to EndBuild belongs to one build; a return added in between would leave it
    // open.
    world.BeginBuild();
    DrevikHud out;
    // The counters, top left.
    engine::Image* panel = ui::MakeImage(world, "DrevikWallet", hud, Placement::At({0, 1}, {360, 150}, {20, -20}), kHudPanel);
    engine::Text* coins = ui::MakeText(world, "Coins", panel->transform(), Placement::At({0, 1}, {240, 60}, {20, -10}),
                                       "0", 44, engine::TextAnchor::MiddleLeft);
    coins->color = kCoinColor;
    engine::Text* wins = ui::MakeText(world, "Wins", panel->transform(), Placement::At({0, 0}, {240, 60}, {20, 10}),
                                      "0", 40, engine::TextAnchor::MiddleLeft);
    wins->color = kWinColor;
    // The label is fixed text, and the amount itself is decided in AddMoreMoney, so the two have
    // to be changed together.
    out.moreMoney = HudButton(world, "MoreMoneyButton", panel->transform(), {1, 1}, {-10, -10}, {100, 60}, "+1500", 26);
    out.wallet = panel->gameObject()->AddComponent<minigames::ValueSystem_Drevik>();
    out.wallet->_balanceView = coins;
    out.wallet->_winsView = wins;
    out.wallet->coinPrefab = IconPrefab(kCoinColor);
    out.wallet->winPrefab = IconPrefab(kWinColor);
    // An empty rect that draws nothing, given to the wallet as the area for its icons in the
    // middle of the screen. The targets are the counters' own rects, so moving a counter moves its
    // target too.
    out.wallet->spawnArea = ui::MakeRect(world, "IconSpawn", hud, Placement::At({0.5f, 0.5f}, {300, 200}));
    out.wallet->targetPositionCoin = coins->GetComponent<engine::RectTransform>();
    out.wallet->targetPositionWin = wins->GetComponent<engine::RectTransform>();
    // The listener stays with the button, so it holds a Ref and checks that the wallet still
    // exists rather than keeping a bare pointer.
    engine::Ref<minigames::ValueSystem_Drevik> wallet = out.wallet;
    out.moreMoney->onClick.AddListener([wallet] {
        if (wallet) wallet->AddMoreMoney();
    });

    // The height bar, top centre.
    out.heightBar = ui::MakeSlider(world, "HeightBar", hud, Placement::At({0.5f, 1}, {300, 28}, {-40, -30}), 0, 1);
    // The bar only displays a value from 0 to 1; the player must not be able to drag it.
    out.heightBar->interactable = false;

    // The presents, left side.
    for (int i = 0; i < 3; ++i) {
        // The heights run 150, 25 and -100: steps of 125 for buttons of 110 leave a gap of 15. The
        // label counts from 1 while the index counts from 0.
        engine::Button* b = HudButton(world, "Present", hud, {0, 0.5f}, {20, 150 - float(i) * 125}, {kHudButton, kHudButton},
                                      ui::Localized(texts, "drevik_Present") + " " + std::to_string(i + 1), 22);
        // BuildDrevikPresents finds this child by the name "Lock". It covers the whole button, so
        // its raycasts are off to let the click through to the button below.
        ui::MakeImage(world, "Lock", b->transform(), Placement::Fill(), kLockColor)->raycastTarget = false;
        out.presents.push_back(b);
    }

    // Shop, pets and levels, right side, left of the pause button.
    out.wingsButton = HudButton(world, "WingsButton", hud, {1, 1}, {-150, -20}, {kHudButton, 70}, ui::Localized(texts, "drevik_Wings"));
    out.petsButton = HudButton(world, "PetsButton", hud, {1, 1}, {-150, -100}, {kHudButton, 70}, ui::Localized(texts, "drevik_Pets"));
    // The pets button gets no listener here, as its click also needs the inventory; it does
    // nothing until BuildPetsInventoryPage has run.
    out.wingsButton->onClick.AddListener([] { foundation::PageManager_Zumbrel::OpenPageByName("WingsShop"); });
    const char* keys[] = {"drevik_Tower1", "drevik_Tower2"};
    for (size_t i = 0; i < levels.size(); ++i) {
        // Buttons 70 high at steps of 80 leave a gap of 10. There are two label keys, so a third
        // level would show the first tower's name again, though with its own index and price in
        // wins.
        engine::Button* b = HudButton(world, "LevelButton", hud, {1, 1}, {-260, -20 - float(i) * 80}, {220, 70},
                                      ui::Localized(texts, keys[i % 2]), 22);
        auto* level = b->gameObject()->AddComponent<minigames::Drevik_GoToLevel>();
        level->sceneIndex = levels[i].first;
        level->needWin = levels[i].second;
        // No listener is added here; the component is handed its button instead.
        level->_button = b;
        out.levels.push_back(b);
    }
    world.EndBuild();
    return out;
}

// Adds a view to each present button of a HUD already built. Call it once per HUD, since a second
// call would put a second view on the same buttons.
minigames::PresentsManager_Drevik* BuildDrevikPresents(World& world, const DrevikHud& hud,
                                                       const std::vector<minigames::PetCollectionPtr>& cases) {
    world.BeginBuild();
    auto* manager = world.CreateGameObject("PresentsManager_Drevik")->AddComponent<minigames::PresentsManager_Drevik>();
    for (size_t i = 0; i < hud.presents.size(); ++i) {
        engine::Button* b = hud.presents[i];
        auto* view = b->gameObject()->AddComponent<foundation::PresentsView_Drevik>();
        view->id = int(i);
        // Counts from 0, so the button labelled 1 has the reward "freeDrevik_0".
        view->rewardId = "freeDrevik_" + std::to_string(i);
        view->_button = b;
        // The result of Find is used unchecked, so every present button must have a child of this
        // name.
        view->_lockedOverlay = b->transform()->Find("Lock")->gameObject();
        view->isUnlock = i == 0;
        // The overlay has to agree with isUnlock: only the first present starts unlocked, so only
        // its overlay is taken away.
        if (i == 0) view->_lockedOverlay->SetActive(false);
        manager->allPresents.emplace_back(view);
    }
    // With fewer than three collections the remaining fields keep their defaults, and anything
    // past the third is ignored.
    if (cases.size() > 0) manager->petCollection1 = cases[0];
    if (cases.size() > 1) manager->petCollection2 = cases[1];
    if (cases.size() > 2) manager->petCollection3 = cases[2];
    world.EndBuild();
    return manager;
}

minigames::WingsShop* BuildWingsShopPage(World& world, engine::Transform* pages, const DrevikHud& hud,
                                         const foundation::TextCatalog& texts, std::vector<minigames::WingPtr> wings) {
    world.BeginBuild();
    PageParts page = MakeDrevikPage(world, pages, "WingsShopPage", "WingsShop", {1400, 820},
                                    ui::Localized(texts, "drevik_WingsTitle"), texts);
    auto* shop = page.page->gameObject()->AddComponent<minigames::WingsShop>();
    shop->allWings = std::move(wings);
    engine::RectTransform* list = ui::MakeRect(world, "List", page.panel, Placement::At({0, 0.5f}, {760, 620}, {40, -30}));
    auto* grid = list->gameObject()->AddComponent<engine::GridLayoutGroup>();
    // Three columns take 3 x 240 + 2 x 10 = 740 of the list's 760, and three rows take 3 x 190 + 2
    // x 10 = 590 of its 620, so nine wings fit.
    grid->cellSize = {240, 190};
    grid->spacing = {10, 10};
    shop->shopContent = list->transform();
    // Captures nothing and builds in the world it is given, so the shop can call it long after
    // this function has returned. The item's children are placed for 240 x 190, the grid's cell
    // size; change both together.
    shop->wingItemPrefab = [](World& w) {
        engine::Image* back = ui::MakeImage(w, "WingItem", nullptr, Placement::At({0.5f, 0.5f}, {240, 190}), ui::Palette::kTrack);
        auto* item = back->gameObject()->AddComponent<minigames::WingItemUI>();
        // On the background's own object, so the whole tile takes the click and not just the icon
        // or the text.
        item->selectButton = back->gameObject()->AddComponent<engine::Button>();
        item->iconImage = ui::MakeImage(w, "Icon", back->transform(), Placement::At({0.5f, 1}, {90, 90}, {0, -55}), Color::White());
        item->nameText = ui::MakeText(w, "Name", back->transform(), Placement::At({0.5f, 0}, {230, 40}, {0, 70}), "", 22);
        item->priceText = ui::MakeText(w, "Price", back->transform(), Placement::At({0.5f, 0}, {230, 36}, {0, 25}), "", 22);
        return back->gameObject();
    };
    shop->iconImage = ui::MakeImage(world, "Picture", page.panel, Placement::At({1, 0.5f}, {260, 260}, {-220, 80}), Color::White());
    shop->nameText = ui::MakeText(world, "WingName", page.panel, Placement::At({1, 0.5f}, {460, 60}, {-220, -100}), "", 36);
    shop->actionButton = ui::MakeButton(world, "ActionButton", page.panel, Placement::At({1, 0}, {360, 100}, {-220, 120}), "", 36);
    // Relies on MakeButton naming its text child "Label". The shop needs the text itself because
    // the button starts without a caption.
    shop->actionLabel = shop->actionButton->transform()->Find("Label")->gameObject()->GetComponent<engine::Text>();
    shop->_equipText = texts.Get("drevik_Equip");
    world.EndBuild();
    return shop;
}

// `inventory` must exist already: its fields are written without a check. The listeners share one
// Ref to it and skip their work once it is gone.
void BuildPetsInventoryPage(World& world, engine::Transform* pages, const DrevikHud& hud,
                            const foundation::TextCatalog& texts, minigames::PetsInventory* inventory) {
    world.BeginBuild();
    PageParts page = MakeDrevikPage(world, pages, "PetsInventoryPage", "PetsInventory", {1500, 880},
                                    ui::Localized(texts, "drevik_PetsTitle"), texts);
    engine::Ref<minigames::PetsInventory> keeper = inventory;
    hud.petsButton->onClick.AddListener([keeper] {
        foundation::PageManager_Zumbrel::OpenPageByName("PetsInventory");
        if (keeper) keeper->IsOpen(true);
    });
    // The second listener on this button: the one from MakeDrevikPage closes the page, this one
    // tells the inventory. Closing the page by name from elsewhere skips this step.
    page.close->onClick.AddListener([keeper] {
        if (keeper) keeper->IsOpen(false);
    });
    inventory->_currentEquipPetsAmount =
        ui::MakeText(world, "Equipped", page.panel, Placement::At({0, 1}, {220, 50}, {40, -40}), "0/0", 30, engine::TextAnchor::MiddleLeft);
    inventory->_currentPetsInInventory =
        ui::MakeText(world, "Owned", page.panel, Placement::At({0, 1}, {220, 50}, {40, -90}), "0/0", 30, engine::TextAnchor::MiddleLeft);

    engine::RectTransform* list = ui::MakeRect(world, "List", page.panel, Placement::At({0, 0.5f}, {860, 640}, {40, -60}));
    auto* grid = list->gameObject()->AddComponent<engine::GridLayoutGroup>();
    // Eight columns take 8 x 100 + 7 x 6 = 842 of the list's 860, and six rows take 6 x 100 + 5 x
    // 6 = 630 of its 640, so 48 pets fit.
    grid->cellSize = {100, 100};
    grid->spacing = {6, 6};
    inventory->_petContainer = list->transform();
    inventory->_petViewPrefab = [](World& w) {
        engine::Image* back = ui::MakeImage(w, "PetView", nullptr, Placement::At({0.5f, 0.5f}, {100, 100}), ui::Palette::kTrack);
        auto* view = back->gameObject()->AddComponent<minigames::PetView>();
        view->_backgroundImage = back;
        view->_petIcon = ui::MakeImage(w, "Icon", back->transform(), Placement::At({0.5f, 0.5f}, {64, 64}), Color::White());
        view->_rareIndicator = ui::MakeImage(w, "Rare", back->transform(), Placement::At({0.5f, 0}, {90, 10}, {0, 8}), Color::White());
        view->_petMainAttribute = ui::MakeText(w, "Attribute", back->transform(), Placement::At({1, 1}, {40, 30}, {-4, -4}), "0", 18);
        // Each view's button calls back into that same view, so the handler needs its own Ref
        // rather than the inventory's.
        engine::Ref<minigames::PetView> ref = view;
        back->gameObject()->AddComponent<engine::Button>()->onClick.AddListener([ref] {
            if (ref) ref->ShowInfo();
        });
        return back->gameObject();
    };

    // The detail panel, right.
    inventory->_emptyIcon = ui::MakeImage(world, "Empty", page.panel, Placement::At({1, 0.5f}, {200, 200}, {-260, 150}), ui::Palette::kTrack);
    inventory->petDisplayInfo.petImage =
        ui::MakeImage(world, "Picture", page.panel, Placement::At({1, 0.5f}, {200, 200}, {-260, 150}), Color::White());
    inventory->petDisplayInfo.petName = ui::MakeText(world, "PetName", page.panel, Placement::At({1, 0.5f}, {480, 50}, {-260, 10}), "", 34);
    inventory->petDisplayInfo.petRare = ui::MakeText(world, "PetRare", page.panel, Placement::At({1, 0.5f}, {480, 44}, {-260, -40}), "", 28);
    inventory->_bounsSpeed = ui::MakeText(world, "Bonus", page.panel, Placement::At({1, 0.5f}, {480, 44}, {-260, -85}), "", 28);
    engine::Button* equip = ui::MakeButton(world, "Equip", page.panel, Placement::At({1, 0}, {220, 80}, {-380, 150}),
                                           ui::Localized(texts, "drevik_Equip"), 28);
    // Lies exactly over the equip button. Both are made active here and both objects go to the
    // inventory, whose job it is to show the one that suits the selected pet.
    engine::Button* takeOff = ui::MakeButton(world, "TakeOff", page.panel, Placement::At({1, 0}, {220, 80}, {-380, 150}),
                                             ui::Localized(texts, "drevik_TakeOff"), 28);
    engine::Button* remove = ui::MakeButton(world, "Delete", page.panel, Placement::At({1, 0}, {220, 80}, {-140, 150}),
                                            ui::Localized(texts, "drevik_Delete"), 28);
    engine::Button* all = ui::MakeButton(world, "TakeOffAll", page.panel, Placement::At({1, 0}, {460, 70}, {-260, 50}),
                                         ui::Localized(texts, "drevik_TakeOffAll"), 26);
    inventory->_buttonEquip = equip->gameObject();
    inventory->_buttonTakeOff = takeOff->gameObject();
    inventory->_deleteButton = remove->gameObject();
    equip->onClick.AddListener([keeper] {
        if (keeper) keeper->EquipFromInventory();
    });
    takeOff->onClick.AddListener([keeper] {
        if (keeper) keeper->TakeOffFromInventory();
    });
    all->onClick.AddListener([keeper] {
        if (keeper) keeper->TakeOffAllPetsFromInventory();
    });
    // Only asks: the pet is deleted by the confirmation's "Yes", through ConfrimDeletePet.
    remove->onClick.AddListener([keeper] {
        if (keeper) keeper->OpenDeletePage(true);
    });

    // The delete confirmation over the page.
    engine::Image* ask = ui::MakeImage(world, "DeletePetPage", page.panel, Placement::Fill(), ui::Palette::kDim);
    engine::Image* box = ui::MakeImage(world, "Box", ask->transform(), Placement::At({0.5f, 0.5f}, {700, 320}), ui::Palette::kPanel);
    ui::MakeText(world, "Question", box->transform(), Placement::At({0.5f, 1}, {640, 90}, {0, -70}),
                 ui::Localized(texts, "drevik_DeleteAsk"), 36);
    engine::Button* yes = ui::MakeButton(world, "Yes", box->transform(), Placement::At({0.5f, 0}, {220, 90}, {-140, 70}),
                                         ui::Localized(texts, "drevik_Yes"), 32);
    engine::Button* no = ui::MakeButton(world, "No", box->transform(), Placement::At({0.5f, 0}, {220, 90}, {140, 70}),
                                        ui::Localized(texts, "drevik_No"), 32);
    yes->onClick.AddListener([keeper] {
        if (keeper) keeper->ConfrimDeletePet();
    });
    no->onClick.AddListener([keeper] {
        if (keeper) keeper->OpenDeletePage(false);
    });
    inventory->_deletePetPage = ask->gameObject();
    // Hidden from the start, so opening the inventory shows the list and not the question.
    ask->gameObject()->SetActive(false);
    world.EndBuild();
}

// The page holds two panels over the same area: the egg to tap, shown first, and the reveal, which
// starts hidden. The manager is given both and switches between them. The page name comes from
// PetCaseManager::kPage, so the two cannot drift apart.
minigames::PetCaseManager* BuildOpenCasePage(World& world, engine::Transform* pages, const foundation::TextCatalog& texts) {
    world.BeginBuild();
    PageParts page = MakeDrevikPage(world, pages, "OpenCasePage", minigames::PetCaseManager::kPage, {900, 760},
                                    ui::Localized(texts, "drevik_OpenCase"), texts);
    page.close->gameObject()->SetActive(false);  // the egg closes the page itself
    // Lives on an object of its own, outside the page, so it stays active while the page is
    // switched off.
    auto* cases = world.CreateGameObject("PetCaseManager")->AddComponent<minigames::PetCaseManager>();

    engine::RectTransform* open = ui::MakeRect(world, "OpenPanel", page.panel, Placement::Fill());
    engine::Image* egg = ui::MakeImage(world, "Egg", open->transform(), Placement::At({0.5f, 0.5f}, {240, 300}, {0, 60}),
                                       Color{0.98f, 0.92f, 0.78f, 1});
    auto eggGraph = std::make_shared<engine::AnimatorController>("Egg");
    eggGraph->AddTrigger("Tap1").AddTrigger("Tap2").AddTrigger("Tap3");
    eggGraph->AddState("Idle", 1, true);
    eggGraph->AddState("Wobble", 0.2f);
    // All three triggers lead to the same short wobble from any state. It plays through once, 0.2
    // long, and ExitTime(1) then brings the egg back to Idle.
    for (const char* t : {"Tap1", "Tap2", "Tap3"}) eggGraph->AddAnyStateTransition("Wobble").When(t);
    eggGraph->AddTransition("Wobble", "Idle").ExitTime(1);
    auto* eggAnimator = egg->gameObject()->AddComponent<engine::Animator>();
    eggAnimator->SetController(eggGraph);
    cases->_eggAnimator = eggAnimator;
    engine::Button* tap = ui::MakeButton(world, "TapButton", open->transform(), Placement::At({0.5f, 0}, {300, 90}, {0, 150}),
                                         ui::Localized(texts, "drevik_Tap"), 36);
    engine::Ref<minigames::PetCaseManager> opener = cases;
    tap->onClick.AddListener([opener] {
        if (opener) opener->TapOpen();
    });
    cases->_sliderOpenProgression = ui::MakeSlider(world, "Progress", open->transform(), Placement::At({0.5f, 0}, {600, 30}, {0, 70}), 0, 100);
    // The bar starts full, and since this call raises no change event, the text beside it is set
    // to "100%" by hand to match.
    cases->_sliderOpenProgression->SetValueWithoutNotify(100);
    cases->_sliderOpenProgression->interactable = false;
    cases->_progressValue = ui::MakeText(world, "ProgressText", open->transform(), Placement::At({0.5f, 0}, {200, 40}, {0, 30}), "100%", 28);
    cases->openPetPage = open->gameObject();

    engine::RectTransform* show = ui::MakeRect(world, "ShowPanel", page.panel, Placement::Fill());
    // Made before the pet's picture and centred on the same point, so the glow lies behind it and
    // shows 50 beyond each side: (340 - 240) / 2.
    cases->_glowImage = ui::MakeImage(world, "Glow", show->transform(), Placement::At({0.5f, 0.5f}, {340, 340}, {0, 60}), Color::White());
    cases->_showDropPetImage = ui::MakeImage(world, "Pet", show->transform(), Placement::At({0.5f, 0.5f}, {240, 240}, {0, 60}), Color::White());
    auto showGraph = std::make_shared<engine::AnimatorController>("Reveal");
    showGraph->AddTrigger("Show");
    showGraph->AddState("Idle", 1, true);
    showGraph->AddState("Pop", 0.4f);
    // Setting "Show" plays the 0.4 long pop once from whatever state the picture is in, then it
    // rests in Idle until the next drop.
    showGraph->AddAnyStateTransition("Pop").When("Show");
    showGraph->AddTransition("Pop", "Idle").ExitTime(1);
    auto* reveal = cases->_showDropPetImage->gameObject()->AddComponent<engine::Animator>();
    reveal->SetController(showGraph);
    cases->_dropImageAnimator = reveal;
    cases->_petNameText = ui::MakeText(world, "PetName", show->transform(), Placement::At({0.5f, 0}, {700, 60}, {0, 160}), "", 42);
    cases->_petRareText = ui::MakeText(world, "PetRare", show->transform(), Placement::At({0.5f, 0}, {700, 50}, {0, 100}), "", 34);
    cases->showPetPage = show->gameObject();
    show->gameObject()->SetActive(false);
    world.EndBuild();
    return cases;
}

engine::GameObject* BuildWorldPetCase(World& world, Vector3 position, const minigames::PetCollectionPtr& collection,
                                      Color color) {
    world.BeginBuild();
    engine::GameObject* root = world.CreateGameObject("PetCase");
    root->transform()->SetPosition(position);
    // The blocks stack from the ground up: the plinth spans 0 to 0.3, the chest 0.3 to 1.3, and
    // the lid 1.275 to 1.425, sunk slightly into the chest so that no gap shows.
    Block(world, root->transform(), {0, 0.15f, 0}, {2.2f, 0.3f, 2.2f}, Color{0.3f, 0.3f, 0.35f, 1});
    Block(world, root->transform(), {0, 0.8f, 0}, {1.2f, 1, 1.2f}, color);
    Block(world, root->transform(), {0, 1.35f, 0}, {1.3f, 0.15f, 1.3f}, Color{0.95f, 0.8f, 0.3f, 1});
    auto* trigger = root->AddComponent<engine::BoxCollider>();
    // Reaches 2.5 from the centre along z while the plinth reaches only 1.1, so a player sets it
    // off 1.4 before touching the case. With its centre at 1.25 the box stands on the ground.
    trigger->SetSize({3, 2.5f, 5});
    trigger->SetCenter({0, 1.25f, 0});
    trigger->SetIsTrigger(true);
    // On the same object as the collider, so that the trigger's events reach it.
    root->AddComponent<minigames::PetCase>()->petCollection = collection;
    world.EndBuild();
    return root;
}

engine::GameObject* BuildBystander(World& world, Vector3 position, int lookIndex) {
    world.BeginBuild();
    engine::GameObject* root = world.CreateGameObject("Bystander");
    // Set before the agent is added, so the agent starts from this place rather than the world's
    // origin.
    root->transform()->SetPosition(position);
    auto* agent = root->AddComponent<engine::NavMeshAgent>();
    agent->speed = 1.6f;
    agent->stoppingDistance = 0.3f;
    auto graph = std::make_shared<engine::AnimatorController>("Bystander");
    // The graph has one looping state and no transitions, so these parameters can be set without
    // changing what plays.
    graph->AddFloat("Magnitude").AddBool("isGrounded").AddBool("isRunning").AddBool("isWalking");
    graph->AddState("Idle", 1, true);
    auto* animator = root->AddComponent<engine::Animator>();
    animator->SetController(graph);
    BuildCharacterFigure(root, BotLook(lookIndex));
    // Added last, when the agent, the animator and the figure are already on the object.
    root->AddComponent<minigames::Drevik_NPC>();
    world.EndBuild();
    return root;
}

}  // namespace scenes::prefabs
