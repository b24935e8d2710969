#include "scenes/ZumbrelSceneContent.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/figures/CreatureFigureDescription.h"
#include "foundation/participant/Player_Zumbrel.h"
#include "foundation/texts/TextCatalog.h"
#include "scenes/ZumbrelPrefabs.h"
#include "scenes/prefabs/ClimbPrefabs.h"
#include "scenes/prefabs/CreatureIcons.h"
#include "zumbrel_mode/base/Base_Zumbrel.h"
#include "zumbrel_mode/creatures/Carry.h"
#include "zumbrel_mode/creatures/ZumbrelCatalog.h"
#include "zumbrel_mode/creatures/ZumbrelManager.h"
#include "zumbrel_mode/kit/SessionInfo.h"
#include "zumbrel_mode/kit/ValueSystem_Zumbrel.h"

namespace scenes {
namespace {

using engine::Vector3;

// ---- values of the mode's scene --------------------------------------------------------------------
// The real player starts at the origin looking along +z: the market ring lies ahead, the home base
// behind. The ring's spot at 270 degrees is the one straight ahead.
const Vector3 kRingCentre{0, 0, 22};
constexpr float kRingRadius = 10;
constexpr float kRingWidth = 2;
constexpr int kRingSpots = 8;
const ZumbrelBaseLayout kPlayerBase{.position = {0, 0, -22}, .yawDegrees = 0, .name = "Player Base"};
struct BotSeat {
    Vector3 position;
    float yawDegrees;
};
constexpr int kBotBases = 8;
const BotSeat kBotSeats[kBotBases] = {
    {{-30, 0, -22}, 0},  {{30, 0, -22}, 0},  {{-45, 0, 5}, 90},   {{45, 0, 5}, -90},
    {{-45, 0, 35}, 90},  {{45, 0, 35}, -90}, {{-19, 0, 51}, 180}, {{19, 0, 51}, 180},
};
constexpr float kBotWaitDistance = 11;  // metres in front of its base's opening where a bot waits

// The climbing tower: a column with a ladder up its face towards the start, the coins of the climb
// going to the tower wallet. Bots never climb; they walk around it.
const Vector3 kTowerCentre{14, 0, 2};
const Vector3 kTowerSize{3, 9, 3};  // metres; the ladder is as tall as the column
const engine::Color kTowerColor{0.62f, 0.6f, 0.7f, 1};

engine::GameObject* BuildClimbTower(engine::World& world) {
    world.BeginBuild();
    engine::GameObject* tower = world.CreateGameObject("Climb Tower");
    tower->transform()->SetPosition(kTowerCentre + Vector3{0, kTowerSize.y * 0.5f, 0});
    tower->AddComponent<engine::BoxCollider>()->SetSize(kTowerSize);
    engine::GameObject* look = engine::MeshRenderer::CreatePrimitive(world, engine::PrimitiveType::Cube, "Column");
    look->transform()->SetParent(tower->transform(), false);
    look->transform()->SetLocalScale(kTowerSize);
    look->GetComponent<engine::MeshRenderer>()->material().color = kTowerColor;
    world.EndBuild();
    // Flush with the face the player meets walking +z from the start.
    prefabs::LadderLayout ladder{.bottom = {kTowerCentre.x, 0, kTowerCentre.z - kTowerSize.z * 0.5f - 0.1f},
                                 .height = kTowerSize.y};
    return prefabs::BuildLadder(world, ladder);
}

zumbrel::Carry* EnsureHands(zumbrel::Player_Zumbrel* participant) {
    if (auto* hands = participant->GetComponent<zumbrel::Carry>()) return hands;
    auto* hands = participant->gameObject()->AddComponent<zumbrel::Carry>();
    // The creature rides in front of the chest, apart from the hand that holds the items.
    engine::GameObject* point = participant->world().CreateGameObject("Carry Point", participant->transform());
    point->transform()->SetLocalPosition({0, 1.1f, 0.9f});
    hands->_handPoint = point->transform();
    return hands;
}

void FillTexts(zumbrel::ZumbrelManager& market, const foundation::TextCatalog& texts) {
    for (int i = 0; i < zumbrel::kRareTypeCount; ++i)
        market._raresDirectory[size_t(i)] = texts.Get(std::string("rare_") + zumbrel::RareTypeName(zumbrel::RareType(i)));
    market._stateTitles[size_t(zumbrel::ZumbrelState::Buy)] = texts.Get("title_Buy");
    market._stateTitles[size_t(zumbrel::ZumbrelState::Sell)] = texts.Get("title_Sell");
    market._stateTitles[size_t(zumbrel::ZumbrelState::Steal)] = texts.Get("title_Steal");
    market._fullPoints = texts.Get("fullPoints");
    market._noMoney = texts.Get("noMoney");
}

// The definitions as the mode shares them, read-only from here on.
std::vector<zumbrel::ZumbrelPtr> Frozen(const std::vector<std::shared_ptr<zumbrel::Zumbrel>>& list) {
    return {list.begin(), list.end()};
}

}  // namespace

ZumbrelSceneContent BuildZumbrelSceneContent(engine::World& world, const ZumbrelSceneActors& actors) {
    ZumbrelSceneContent content;
    foundation::TextCatalog texts = foundation::TextCatalog::LoadResource("texts/zumbrel_mode");

    content.session = world.CreateGameObject("SessionInfo")->AddComponent<zumbrel::SessionInfo>();

    // Bases: the real player's, then the bots' seats.
    ZumbrelBaseLayout own = kPlayerBase;
    own.owner = actors.realPlayer;
    content.playerBase = BuildZumbrelBase(world, own, texts);
    if (actors.realPlayer) {
        actors.realPlayer->mainBase = content.playerBase;
        EnsureHands(actors.realPlayer);
    }
    for (int i = 0; i < kBotBases; ++i) {
        zumbrel::Player_Zumbrel* bot = size_t(i) < actors.bots.size() ? actors.bots[size_t(i)] : nullptr;
        ZumbrelBaseLayout seat{.position = kBotSeats[i].position, .yawDegrees = kBotSeats[i].yawDegrees, .owner = bot};
        std::string name = "Bot Base " + std::to_string(i + 1);
        seat.name = name;
        zumbrel::Base_Zumbrel* botBase = BuildZumbrelBase(world, seat, texts);
        content.botBases.push_back(botBase);
        if (!bot) continue;
        bot->mainBase = botBase;
        EnsureHands(bot);
        engine::Transform* at = botBase->transform();
        bot->transform()->SetPosition(at->GetPosition() + at->Forward() * kBotWaitDistance);
    }

    // The market.
    zumbrel::ZumbrelCatalog catalog = zumbrel::ZumbrelCatalog::Load(zumbrel::ZumbrelCatalog::DefaultFile());
    auto figures = foundation::LoadCreatureFigures(zumbrel::ZumbrelCatalog::DefaultFile());
    for (const auto& z : catalog.allZumbrels) {
        auto figure = figures.find(z->id);
        auto look = figure != figures.end() ? std::optional(figure->second) : std::nullopt;
        z->prefabInWorld = MakeZumbrelPrefab(*z, catalog.rareColors[size_t(z->rare)], look);
        // The ruby and emerald kinds are won on the competition's unlock track, which reveals them.
        if (z->mutation == zumbrel::ZumbrelMutation::PVPRubin || z->mutation == zumbrel::ZumbrelMutation::PVPEmerlad)
            z->prefabInAnimation = MakeZumbrelRevealPrefab(*z, catalog.rareColors[size_t(z->rare)], look);
        prefabs::PaintCreatureIcon(world, z->icon, MakeZumbrelRevealPrefab(*z, catalog.rareColors[size_t(z->rare)], look));
    }
    engine::GameObject* marketObject = world.CreateGameObject("ZumbrelManager");
    auto* market = marketObject->AddComponent<zumbrel::ZumbrelManager>();
    market->circleCenter = kRingCentre;
    market->circleRadius = kRingRadius;
    market->spawnWidth = kRingWidth;
    market->circleSpawnCount = kRingSpots;
    market->allZumbrels = Frozen(catalog.allZumbrels);
    market->zumbrels = Frozen(catalog.zumbrels);
    market->Mutants_Zumbrels = Frozen(catalog.Mutants_Zumbrels);
    for (int i = 0; i < zumbrel::kRareTypeCount; ++i) market->_raresColors[size_t(i)] = catalog.rareColors[size_t(i)];
    FillTexts(*market, texts);
    market->playerBase = content.playerBase;
    market->poofParticle = MakePoofPrefab();
    engine::GameObject* spawn = world.CreateGameObject("Restore Point");
    spawn->transform()->SetPosition(kPlayerBase.position);
    market->spawnPoint = spawn->transform();
    content.manager = market;

    content.ladder = BuildClimbTower(world);

    if (actors.wallet) actors.wallet->_noMoney = market->_noMoney;
    return content;
}

}  // namespace scenes
