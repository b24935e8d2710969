#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh3D.h"
#include "engine/ui/Button.h"
#include "foundation/controls/InteractionManager.h"
#include "foundation/kit/Page.h"
#include "foundation/texts/TextCatalog.h"
#include "minigames/killer/BuyBoxUpgrade.h"
#include "minigames/killer/KillerLobby.h"
#include "minigames/killer/TeleportToKillerLocation.h"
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
const Color kPortalColors[] = {{0.3f, 0.9f, 0.4f, 0.8f}, {0.3f, 0.6f, 1, 0.8f}, {0.8f, 0.35f, 1, 0.8f}, {1, 0.3f, 0.25f, 0.8f}};
const Color kSellerColors[] = {{0.85f, 0.6f, 0.25f, 1}, {0.4f, 0.8f, 1, 1}};
const Vector3 kPortalSize{3, 4, 1};

minigames::TeleportToKillerLocation* Portal(engine::World& world, const foundation::TextCatalog& texts,
                                            const KillerPortalLayout& p) {
    const Vector3 base{p.x, 0, kKillerPortalZ};
    MiniGameBlock(world, "PortalPillar", base + Vector3{-1.8f, 2.2f, 0}, {0.5f, 4.4f, 0.6f}, kFrameColor);
    MiniGameBlock(world, "PortalPillar", base + Vector3{1.8f, 2.2f, 0}, {0.5f, 4.4f, 0.6f}, kFrameColor);
    GameObject* go = world.CreateGameObject(fmt::format("Portal{}", p.hardLvl));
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
    vfx->transform()->SetLocalScale({kPortalSize.x - 0.4f, kPortalSize.y - 0.2f, 0.1f});
    vfx->AddComponent<engine::MeshRenderer>()->material().color = kPortalColors[p.hardLvl - 1];
    portal->_portalVFX.emplace_back(vfx);
    const std::string range = p.maxLvl >= 9999 ? fmt::format(fmt::runtime(ui::Localized(texts, "weaponsUp")), p.minLvl)
                                               : fmt::format(fmt::runtime(ui::Localized(texts, "weapons")), p.minLvl, p.maxLvl);
    MakeWorldLabel(world, go->transform(), {0, 2.6f, 0},
                   fmt::format(fmt::runtime(ui::Localized(texts, "portal")), p.hardLvl) + "\n" + range, 0.4f);
    return portal;
}

void Seller(engine::World& world, const foundation::TextCatalog& texts, const MiniGameStage& stage, Vector3 at,
            bool advanced) {
    MiniGameBlock(world, "BoxStand", at + Vector3{0, 0.5f, 0}, {1.2f, 1, 1.2f}, kSellerColors[advanced ? 1 : 0]);
    GameObject* go = world.CreateGameObject(advanced ? "AdvancedBoxSeller" : "DefaultBoxSeller");
    go->transform()->SetPosition(at + Vector3{0, 1, 0});
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->SetSize({3, 2, 3});
    box->SetIsTrigger(true);
    auto* seller = go->AddComponent<minigames::BuyBoxUpgrade>();
    seller->price = advanced ? kAdvancedBoxPrice : kDefaultBoxPrice;
    seller->valueType = advanced ? foundation::ValueType::Diamond : foundation::ValueType::Coin;
    seller->GetBoxType = advanced ? foundation::ValueType::AdvancedUpgradeBox : foundation::ValueType::DefaultUpgradeBox;
    seller->title = texts.Get(advanced ? "buyAdvancedBox" : "buyDefaultBox");
    seller->offset = {0, 1.5f, 0};
    seller->playerCollider = stage.player.capsule;
    MakeWorldLabel(world, go->transform(), {0, 1.6f, 0},
                   fmt::format("{} {}", seller->price, advanced ? "😂" : "😁"), 0.4f);
}

// The page that explains a box type the first time one is bought.
void BoxPage(engine::World& world, const foundation::TextCatalog& texts, engine::Transform* pagesRoot,
             const char* pageName, const char* title, const char* text) {
    ui::PageFrame frame = ui::MakePage(world, pagesRoot, pageName, pageName, {1000, 520}, ui::Localized(texts, title));
    ui::MakeText(world, "Explanation", frame.panel, ui::Placement::At({0.5f, 0.5f}, {900, 220}, {0, 20}),
                 ui::Localized(texts, text), 36);
    engine::Ref<foundation::Page> page = frame.page;
    ui::MakeButton(world, std::string(pageName) + "Ok", frame.panel, ui::Placement::At({0.5f, 0}, {360, 90}, {0, 60}),
                   ui::Localized(texts, "ok"))
        ->onClick.AddListener([page] { foundation::Page::SafeClose(page); });
    frame.page->gameObject()->SetActive(false);
}

}  // namespace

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
    for (const KillerPortalLayout& p : kKillerPortals) lobby->portals.emplace_back(Portal(world, texts, p));
    Seller(world, texts, stage, kDefaultBoxSeller, false);
    Seller(world, texts, stage, kAdvancedBoxSeller, true);
    BoxPage(world, texts, stage.kit.pagesRoot, minigames::BuyBoxUpgrade::kDefaultBoxPage, "defaultBoxTitle", "defaultBoxText");
    BoxPage(world, texts, stage.kit.pagesRoot, minigames::BuyBoxUpgrade::kAdvancedBoxPage, "advancedBoxTitle",
            "advancedBoxText");
    world.EndBuild();
}

}  // namespace scenes
