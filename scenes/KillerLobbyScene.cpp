/*
 * Builds the killer mode's lobby: a row of portals to the arena, two box sellers and the weapon
 * upgrade screen with a live picture of the weapon. The stage is made first, since the sellers
 * need the player's collider, the screen needs the player's combat component and the preview
 * changes the main camera. A second camera films a spot far below the lobby into a texture, and
 * the upgrade page shows that texture. Button handlers keep Refs to their targets and look them up
 * at the click.
 */
#include <fmt/format.h>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/TextMesh3D.h"
#include "engine/ui/Button.h"
#include "foundation/controls/InteractionManager.h"
#include "foundation/kit/Page.h"
#include "foundation/texts/TextCatalog.h"
#include "minigames/killer/BuyBoxUpgrade.h"
#include "minigames/killer/KillerLobby.h"
#include "minigames/killer/TeleportToKillerLocation.h"
#include "minigames/killer/UpgradeSlot.h"
#include "minigames/killer/WeaponUpgrade.h"
#include "engine/core/Layers.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/audio/AudioSource.h"
#include "hub_character/weapons/Combat.h"
#include "foundation/kit/SceneIndex.h"
#include "scenes/KillerScenes.h"
#include "scenes/MiniGameStage.h"
#include "scenes/ZumbrelPrefabs.h"
#include "scenes/prefabs/UiElements.h"

namespace scenes {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

const Color kFrameColor{0.3f, 0.28f, 0.35f, 1};
// Indexed by hardLvl - 1, so there must be a colour for each difficulty in the portal layout;
// these four serve 1 to 4.
const Color kPortalColors[] = {{0.3f, 0.9f, 0.4f, 0.8f}, {0.3f, 0.6f, 1, 0.8f}, {0.8f, 0.35f, 1, 0.8f}, {1, 0.3f, 0.25f, 0.8f}};
// Index 0 is the default box's stand, index 1 the advanced one's.
const Color kSellerColors[] = {{0.85f, 0.6f, 0.25f, 1}, {0.4f, 0.8f, 1, 1}};
// The pillars' inner sides are 1.55 from the centre, so a width of 3 fits between them with 5 cm
// to spare on each side.
const Vector3 kPortalSize{3, 4, 1};
constexpr int kKillerRenderLayer = 21;  // "Render": the upgrade screen's weapon preview
// The preview's stage, far under the lobby: only its own camera, which draws the "Render" layer
// alone, sees the model; the main camera leaves that layer out.
const Vector3 kPreviewPoint{0, -60, 0};
constexpr float kPreviewDistance = 2.0f;   // metres from the camera to the model
constexpr float kPreviewHeight = 0.45f;    // the camera over the model's foot: a weapon stands about 0.9 m
constexpr float kPreviewFieldOfView = 40;
// The texture is square like the 340 x 340 image that shows it, so the weapon is not stretched.
constexpr int kPreviewPixels = 512;
constexpr const char* kUpgradePage = "WeaponUpgrade";

// Makes one gate from its layout entry: two pillars, a trigger between them, a coloured sheet and
// a label. The trigger object carries the teleport component, while the sheet and the label are
// attached to it and move along. hardLvl must be from 1 to 4, as it picks the colour.
minigames::TeleportToKillerLocation* Portal(engine::World& world, const foundation::TextCatalog& texts,
                                            const KillerPortalLayout& p) {
    const Vector3 base{p.x, 0, kKillerPortalZ};
    MiniGameBlock(world, "PortalPillar", base + Vector3{-1.8f, 2.2f, 0}, {0.5f, 4.4f, 0.6f}, kFrameColor);
    MiniGameBlock(world, "PortalPillar", base + Vector3{1.8f, 2.2f, 0}, {0.5f, 4.4f, 0.6f}, kFrameColor);
    GameObject* go = world.CreateGameObject(fmt::format("Portal{}", p.hardLvl));
    // Raised by half its height, so the trigger reaches from the ground to y = 4.
    go->transform()->SetPosition(base + Vector3{0, kPortalSize.y * 0.5f, 0});
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->SetSize(kPortalSize);
    box->SetIsTrigger(true);
    auto* portal = go->AddComponent<minigames::TeleportToKillerLocation>();
    portal->goToSceneId = ToInt(SceneIndex::KillerArena);
    portal->hardLvl = p.hardLvl;
    portal->minLvl = p.minLvl;
    portal->maxLvl = p.maxLvl;
    GameObject* vfx = world.CreateGameObject("PortalVFX", go->transform());
    // The sheet is 2.6 x 3.8 and 0.1 thick, a little smaller than the trigger round it.
    vfx->transform()->SetLocalScale({kPortalSize.x - 0.4f, kPortalSize.y - 0.2f, 0.1f});
    vfx->AddComponent<engine::MeshRenderer>()->material().color = kPortalColors[p.hardLvl - 1];
    // The teleport component gets the sheet's object, so it can reach the effect without a search.
    portal->_portalVFX.emplace_back(vfx);
    // A maximum of 9999 or more stands for no upper limit, and the label then names the minimum
    // alone. A range of 10 to 20 uses the text with both numbers. The formats come from the text
    // catalogue, so fmt checks them at run time: a placeholder without an argument throws.
    const std::string range = p.maxLvl >= 9999 ? fmt::format(fmt::runtime(ui::Localized(texts, "weaponsUp")), p.minLvl)
                                               : fmt::format(fmt::runtime(ui::Localized(texts, "weapons")), p.minLvl, p.maxLvl);
    // The offset counts from the trigger's centre at y = 2, which puts the label at 4.6, just over
    // the pillars' top at 4.4.
    MakeWorldLabel(world, go->transform(), {0, 2.6f, 0},
                   fmt::format(fmt::runtime(ui::Localized(texts, "portal")), p.hardLvl) + "\n" + range, 0.4f);
    return portal;
}

// Serves both sellers: the flag advanced picks the colour, price, currency, box type and title
// together, so a seller cannot end up with a mixed set. The point at is the foot of the stand.
void Seller(engine::World& world, const foundation::TextCatalog& texts, const MiniGameStage& stage, Vector3 at,
            bool advanced) {
    MiniGameBlock(world, "BoxStand", at + Vector3{0, 0.5f, 0}, {1.2f, 1, 1.2f}, kSellerColors[advanced ? 1 : 0]);
    GameObject* go = world.CreateGameObject(advanced ? "AdvancedBoxSeller" : "DefaultBoxSeller");
    go->transform()->SetPosition(at + Vector3{0, 1, 0});
    auto* box = go->AddComponent<engine::BoxCollider>();
    // The object sits on top of the stand at y = 1, so a box 2 high covers the space from the
    // ground to y = 2, with a metre or so of room round the stand.
    box->SetSize({3, 2, 3});
    box->SetIsTrigger(true);
    auto* seller = go->AddComponent<minigames::BuyBoxUpgrade>();
    seller->price = advanced ? kAdvancedBoxPrice : kDefaultBoxPrice;
    // The currency paid and the box received are both value types: coins buy a default box and
    // diamonds an advanced one.
    seller->valueType = advanced ? foundation::ValueType::Diamond : foundation::ValueType::Coin;
    seller->GetBoxType = advanced ? foundation::ValueType::AdvancedUpgradeBox : foundation::ValueType::DefaultUpgradeBox;
    seller->title = texts.Get(advanced ? "buyAdvancedBox" : "buyDefaultBox");
    seller->offset = {0, 1.5f, 0};
    seller->playerCollider = stage.player.capsule;
    // The label reads the price back from the seller, so the number shown is the number set above.
    MakeWorldLabel(world, go->transform(), {0, 1.6f, 0},
                   fmt::format("{} {}", seller->price, advanced ? "😂" : "😁"), 0.4f);
}

// The page that explains a box type the first time one is bought.
void BoxPage(engine::World& world, const foundation::TextCatalog& texts, engine::Transform* pagesRoot,
             const char* pageName, const char* title, const char* text) {
    // The same string names the object and the page. The callers pass the constants of
    // BuyBoxUpgrade, so the page can be found under the name that class knows.
    ui::PageFrame frame = ui::MakePage(world, pagesRoot, pageName, pageName, {1000, 520}, ui::Localized(texts, title));
    ui::MakeText(world, "Explanation", frame.panel, ui::Placement::At({0.5f, 0.5f}, {900, 220}, {0, 20}),
                 ui::Localized(texts, text), 36);
    // Taken before the button is made, because its handler closes the page through this Ref.
    engine::Ref<foundation::Page> page = frame.page;
    ui::MakeButton(world, std::string(pageName) + "Ok", frame.panel, ui::Placement::At({0.5f, 0}, {360, 90}, {0, 60}),
                   ui::Localized(texts, "ok"))
        ->onClick.AddListener([page] { foundation::Page::SafeClose(page); });
    // Switched off once it is filled, so the explanation is not on screen when the lobby starts.
    frame.page->gameObject()->SetActive(false);
}

// One weapon button of the upgrade screen: the icon, and a frame that marks the selection.
engine::Prefab UpgradeSlotPrefab() {
    // Returns a recipe, not an object: each call builds a fresh slot. The button is made without a
    // parent, so whoever calls this has to place it in a container.
    return [](engine::World& world) {
        engine::Button* button = ui::MakeButton(world, "UpgradeSlot", nullptr, ui::Placement::At({0.5f, 0.5f}, {150, 150}), "",
                                                20, ui::Palette::kTrack);
        auto* slot = button->gameObject()->AddComponent<minigames::UpgradeSlot>();
        slot->_selectedObject =
            ui::MakeImage(world, "Selected", button->transform(), ui::Placement::Fill(-8), {1, 0.85f, 0.2f, 0.5f})->gameObject();
        // The frame and the icon cover the button, so both ignore raycasts; otherwise they would
        // take the click that selects the weapon.
        slot->_selectedObject->GetComponent<engine::Image>()->raycastTarget = false;
        slot->_weaponIcon = ui::MakeImage(world, "Icon", button->transform(), ui::Placement::Fill(12), Color::White());
        slot->_weaponIcon->raycastTarget = false;
        // Weapon pictures need not be square; this keeps their proportions inside the square slot.
        slot->_weaponIcon->preserveAspect = true;
        // A slot can be removed while its handler still exists, so the handler checks the Ref
        // before it selects.
        engine::Ref<minigames::UpgradeSlot> ref = slot;
        button->onClick.AddListener([ref] {
            if (minigames::UpgradeSlot* s = ref.Get()) s->SelectWeapon();
        });
        return button->gameObject();
    };
}

// The weapon preview's render point and its camera, which draws the "Render" layer into a texture
// the upgrade screen shows; the main camera stops drawing that layer.
engine::Transform* PreviewStage(engine::World& world, const std::shared_ptr<engine::RenderTexture>& picture) {
    // The layer gets the name that WeaponUpgrade uses for it, which links this number to the
    // class; the number itself is not passed on.
    engine::Layers::SetLayerName(kKillerRenderLayer, minigames::WeaponUpgrade::kRenderLayer);
    const uint32_t renderLayer = 1u << unsigned(kKillerRenderLayer);
    // Clears one bit and leaves the other layers of the main camera alone. The camera has to exist
    // by now; without one tagged MainCamera this step is passed over.
    if (GameObject* main = world.FindWithTag("MainCamera"))
        if (auto* camera = main->GetComponent<engine::Camera>()) camera->cullingMask &= ~renderLayer;
    GameObject* renderPoint = world.CreateGameObject("RenderPoint");
    renderPoint->transform()->SetPosition(kPreviewPoint);
    GameObject* cameraObject = world.CreateGameObject("PreviewCamera");
    cameraObject->layer = kKillerRenderLayer;
    // The camera stands 2 m back on -z and keeps its default rotation, so it looks along +z at the
    // render point.
    cameraObject->transform()->SetPosition(kPreviewPoint + Vector3{0, kPreviewHeight, -kPreviewDistance});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->cullingMask = renderLayer;
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = {0, 0, 0, 0};  // the panel shows through round the model
    camera->fieldOfView = kPreviewFieldOfView;
    camera->nearClipPlane = 0.1f;
    // The short range keeps the view to the preview stage.
    camera->farClipPlane = 20;
    // The camera draws into the texture instead of the screen. It shares the texture with the
    // image on the page, so both must be given the same one.
    camera->targetTexture = picture;
    return renderPoint->transform();
}

// The upgrade screen: a HUD button opens it; the owned upgradable weapons in a row, the selected
// one's picture (its own camera's), name, level and damage, the two upgrade buttons and the
// result line.
void UpgradeScreen(engine::World& world, const foundation::TextCatalog& texts, const MiniGameStage& stage) {
    using ui::Placement;
    // One texture for two users: the preview camera writes it and the WeaponPreview image shows
    // it.
    const std::shared_ptr<engine::RenderTexture> picture = engine::RenderTexture::Create(kPreviewPixels, kPreviewPixels);
    engine::Transform* renderPoint = PreviewStage(world, picture);

    ui::PageFrame frame = ui::MakePage(world, stage.kit.pagesRoot, "WeaponUpgradePage", kUpgradePage, {1400, 760},
                                       ui::Localized(texts, "upgradeTitle"));
    auto* screen = frame.page->gameObject()->AddComponent<minigames::WeaponUpgrade>();
    screen->_audioSource = frame.page->gameObject()->AddComponent<engine::AudioSource>();
    screen->_audioSource->playOnAwake = false;
    screen->combat = stage.player.combat;
    // Screen and combat refer to each other. The link back is set only when the player has a
    // combat component; without it the screen's own pointer is null.
    if (stage.player.combat) stage.player.combat->_weaponUpgrade = screen;
    screen->_renderPoint = renderPoint;
    // The screen gets the recipe and the row as its container; no slot is made during the build.
    screen->_upgradeSlotPrefab = UpgradeSlotPrefab();
    engine::RectTransform* row = ui::MakeRect(world, "WeaponContainer", frame.panel, Placement::At({0.5f, 1}, {1300, 170}, {0, -190}));
    screen->_weaponContainer = row->transform();
    auto* layout = row->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    layout->spacing = 20;
    layout->childAlignment = engine::TextAnchor::MiddleCenter;
    layout->childForceExpandWidth = layout->childForceExpandHeight = false;
    layout->childControlWidth = layout->childControlHeight = false;  // each slot keeps its 150 x 150
    // A wrapper that fills the panel and holds the display. The screen gets both objects, so it
    // can switch them separately.
    screen->_mainDisplayInfo = ui::MakeRect(world, "MainDisplayInfo", frame.panel, Placement::Fill())->gameObject();
    engine::Image* display = ui::MakeImage(world, "WeaponDisplayPanel", screen->_mainDisplayInfo->transform(),
                                           Placement::At({0.5f, 0}, {1200, 380}, {0, 50}), ui::Palette::kTrack);
    screen->_weaponDisplayPanel = display->gameObject();
    // The picture on the left, the texts and buttons beside it.
    engine::Image* preview = ui::MakeImage(world, "WeaponPreview", display->transform(),
                                           Placement::At({0, 0.5f}, {340, 340}, {190, 0}), Color::White());
    // The image takes a live texture here, not a sprite, so a change in the preview appears
    // without further work.
    preview->texture = picture;
    preview->raycastTarget = false;
    screen->_weaponName = ui::MakeText(world, "WeaponName", display->transform(), Placement::At({0.5f, 1}, {800, 70}, {180, -50}), "", 44);
    screen->_lvlView = ui::MakeText(world, "Level", display->transform(), Placement::At({0.5f, 1}, {380, 60}, {-10, -130}), "", 40);
    screen->_damageView = ui::MakeText(world, "Damage", display->transform(), Placement::At({0.5f, 1}, {380, 60}, {370, -130}), "", 40);
    screen->_statusUpgradeView = ui::MakeText(world, "Status", display->transform(), Placement::At({0.5f, 1}, {800, 60}, {180, -200}), "", 40);
    // The two result texts are fetched once and stored, so the screen does not need the catalogue
    // later.
    screen->_successfullyStatus = texts.Get("upgradeOk");
    screen->_failedStatus = texts.Get("upgradeFailed");
    // Shared by both upgrade buttons and the HUD button below; each checks it before use.
    engine::Ref<minigames::WeaponUpgrade> ref = screen;
    ui::MakeButton(world, "UpgradeDefault", display->transform(), Placement::At({0.5f, 0}, {370, 90}, {-10, 60}),
                   ui::Localized(texts, "upgrade"), 34)
        ->onClick.AddListener([ref] {
            if (minigames::WeaponUpgrade* s = ref.Get()) s->DefaultWeaponUpgrade();
        });
    ui::MakeButton(world, "UpgradeAdvanced", display->transform(), Placement::At({0.5f, 0}, {370, 90}, {370, 60}),
                   ui::Localized(texts, "upgradeAdvanced"), 34)
        ->onClick.AddListener([ref] {
            if (minigames::WeaponUpgrade* s = ref.Get()) s->AdvancedWeaponUpgrade();
        });
    // The details stay hidden at first, as no weapon has been selected yet.
    display->gameObject()->SetActive(false);
    engine::Ref<foundation::Page> page = frame.page;
    ui::MakeButton(world, "UpgradeClose", frame.panel, Placement::At({1, 1}, {220, 80}, {-140, -60}), ui::Localized(texts, "close"), 32)
        ->onClick.AddListener([page] { foundation::Page::SafeClose(page); });
    frame.page->gameObject()->SetActive(false);
    // Lies on the HUD, outside the page, so it can be clicked while the page is closed. The
    // handler refreshes the view first and opens the page afterwards, so it comes up with its
    // content already updated.
    ui::MakeButton(world, "UpgradesButton", stage.kit.hud, Placement::At({0, 1}, {300, 90}, {200, -340}),
                   ui::Localized(texts, "upgradeTitle"), 30)
        ->onClick.AddListener([page, ref] {
            if (minigames::WeaponUpgrade* s = ref.Get()) s->UpdateView(false);
            foundation::Page::SafeOpen(page);
        });
}

}  // namespace

// The stage must come before everything else here. The text catalogue is a local object, so the
// builders take their strings from it during the build and keep no reference to it.
void BuildKillerLobbyScene(engine::World& world) {
    MiniGameStageSettings settings;
    settings.groundSize = {60, 1, 50};
    settings.spawnCentre = {0, 0, -2};
    settings.boxCounters = true;
    settings.weapons = true;
    MiniGameStage stage = BuildMiniGameStage(world, settings);
    const foundation::TextCatalog texts = foundation::TextCatalog::LoadResource("texts/killer");

    world.BeginBuild();
    auto* lobby = world.CreateGameObject("KillerLobby")->AddComponent<minigames::KillerLobby>();
    // Portals are stored in the order of the layout list, so an index in the lobby matches the
    // index there.
    for (const KillerPortalLayout& p : kKillerPortals) lobby->portals.emplace_back(Portal(world, texts, p));
    Seller(world, texts, stage, kDefaultBoxSeller, false);
    Seller(world, texts, stage, kAdvancedBoxSeller, true);
    // Needs the stage's main camera as well as the player, since the preview takes its layer out
    // of that camera's view.
    UpgradeScreen(world, texts, stage);
    // The two explanation pages differ in name and texts alone. Each name has to belong to the box
    // type its text describes, because the pages are told apart by it.
    BoxPage(world, texts, stage.kit.pagesRoot, minigames::BuyBoxUpgrade::kDefaultBoxPage, "defaultBoxTitle", "defaultBoxText");
    BoxPage(world, texts, stage.kit.pagesRoot, minigames::BuyBoxUpgrade::kAdvancedBoxPage, "advancedBoxTitle",
            "advancedBoxText");
    world.EndBuild();
}

}  // namespace scenes
