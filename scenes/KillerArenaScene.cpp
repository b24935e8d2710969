/*
 * Builds the killer arena: a walled ground with bots, two mob areas, the round's core object and
 * its score board, timer and reward page. The common stage comes first, because the bots, the
 * player and the interface roots used afterwards are taken from it. Each bot gets its fighting
 * parts during the build, while its weapon is picked later by ArmBotsForTheRound, which the core
 * holds as a callback. Mobs are read from a data file into one list per difficulty and handed to
 * the spawner, which the core refers to.
 */
#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Json.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/figures/CreatureFigureDescription.h"
#include "foundation/kit/Page.h"
#include "foundation/kit/UISound.h"
#include "foundation/pickups/Coin.h"
#include "foundation/pickups/PhysObject.h"
#include "foundation/targets/RewardTargets.h"
#include "foundation/texts/TextCatalog.h"
#include "hub_character/Entity.h"
#include "hub_character/Health.h"
#include "hub_character/InputsManager.h"
#include "hub_character/Player.h"
#include "hub_character/PlayersManager.h"
#include "hub_world/cards/CardList.h"
#include "hub_world/cards/CollectionsManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipGenerator.h"
#include "foundation/figures/CharacterFigure.h"
#include "hub_character/weapons/Combat.h"
#include "hub_character/weapons/Weapon.h"
#include "hub_character/weapons/WeaponManager.h"
#include "minigames/killer/CombatNPC.h"
#include "minigames/killer/Enemy.h"
#include "minigames/killer/KillerNPC.h"
#include "minigames/killer/KillerCore.h"
#include "minigames/killer/MobSpawner.h"
#include "scenes/KillerMobs.h"
#include "scenes/KillerScenes.h"
#include "scenes/MiniGameStage.h"
#include "scenes/prefabs/CreatureFigurePrefab.h"
#include "scenes/prefabs/HubHealthBar.h"
#include "scenes/prefabs/UiElements.h"

namespace scenes {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

// ---- values of the scene --------------------------------------------------------------------------
const Vector3 kArenaSize{50, 1, 50};
const Color kArenaColor{0.5f, 0.45f, 0.38f, 1};
const Color kWallColor{0.35f, 0.3f, 0.28f, 1};
const Color kMobAreaColor{0.4f, 0.2f, 0.2f, 1};
const Color kCoinColor{1, 0.82f, 0.15f, 1};
// One bot is made per start point, five in all. The score board's row count is fixed separately,
// so look at kBoardRows when this list changes.
const std::vector<Vector3> kBots{{-5, 0, 3}, {5, 0, 3}, {-5, 0, -3}, {5, 0, -3}, {0, 0, 6}};
// With a side of 8 the patches reach from 11 to 19 units off the middle on each axis, well inside
// the walls.
const Vector3 kMobAreas[] = {{-15, 0, 15}, {15, 0, -15}};
constexpr float kMobAreaSize = 8;
// Five bots and the player make six rows.
constexpr int kBoardRows = 6;

// A bot's fighting parts: its weapon at the right hand and the wander-and-attack behaviour, both
// against the characters and mobs of the entity layer.
void ArmBot(engine::World& world, hub::Player* bot) {
    GameObject* root = bot->gameObject();
    // The bots are armed before the scene opens its own build bracket, so this function brings its
    // own.
    world.BeginBuild();
    auto* combat = root->AddComponent<minigames::CombatNPC>();
    combat->player = bot;
    // The same mask is given to the brain below, so what a bot looks for and what its blows detect
    // agree.
    combat->detectionLayer = prefabs::kHubHitLayers;
    combat->_audioSource = root->GetComponent<engine::AudioSource>();
    combat->_hitWish = engine::ClipGenerator::NoiseBurst("Swing", 0.12f, 5, 0.25f);
    // The search goes from the figure object to its CharacterFigure and on to the shoulder and the
    // hand. Each step accepts a missing part, so a bot without a figure still gets a hands point,
    // on its root at a fixed place.
    engine::Transform* figure = root->transform()->Find("Figure");
    auto* look = figure ? figure->gameObject()->GetComponent<foundation::CharacterFigure>() : nullptr;
    engine::Transform* shoulder = look ? look->rightShoulder.Get() : nullptr;
    engine::MeshRenderer* hand = look ? look->Part(foundation::FigurePart::RightHand) : nullptr;
    // Hanging the point on the shoulder makes the weapon follow the arm's movement; on the root it
    // would stay still while the arm swings.
    GameObject* hands = world.CreateGameObject("HandsPoint", shoulder ? shoulder : root->transform());
    hands->transform()->SetLocalPosition(hand ? hand->transform()->GetLocalPosition() : Vector3{0.45f, 1.0f, 0.2f});
    // The quarter turn about x lays the point's up axis along its forward axis, so a weapon
    // modelled upright points ahead.
    hands->transform()->SetLocalEulerAngles({90, 0, 0});
    combat->_handsPoint = hands->transform();
    auto* brain = root->AddComponent<minigames::KillerNPC>();
    brain->_enemyLayer = prefabs::kHubHitLayers;
    world.EndBuild();
}

// The round's start: each bot takes a weapon of the catalogue at random, levelled by the difficulty.
void ArmBotsForTheRound(minigames::KillerCore&) {
    hub::WeaponManager* manager = hub::WeaponManager::instance.Get();
    hub::PlayersManager* registry = hub::PlayersManager::instance.Get();
    // Without the weapon manager or the player registry the round goes on and the bots simply get
    // no weapon.
    if (!manager || !registry) return;
    std::vector<std::shared_ptr<const Weapon>> weapons;
    // Empty catalogue entries are dropped before the draw, so each random index leads to a real
    // weapon.
    for (const auto& w : manager->allWeapons)
        if (w) weapons.push_back(w);
    // An empty list has no valid index, so the draw below must not be reached.
    if (weapons.empty()) return;
    for (const auto& ref : registry->allPlayers) {
        hub::Player* p = ref.Get();
        // Skips players that are gone and the real player, who does not get a random weapon here.
        if (!p || p->thisRealPlayer) continue;
        auto* combat = p->GetComponent<minigames::CombatNPC>();
        if (!combat) continue;
        // The upper bound is exclusive: three weapons give 0, 1 or 2. Each bot draws from the full
        // list, so two bots can carry the same weapon.
        const auto& weapon = weapons[size_t(engine::Random::Shared().Range(0, int(weapons.size())))];
        // Each bot gets weapon data of its own. The raw pointer does not own the catalogue entry;
        // the manager's list still holds it after the local vector is gone.
        combat->AddWeapon(hub::MakeWeaponData(weapon->id, weapon.get()));
    }
}

// Two kinds per difficulty from data/killer/mobs.json.
std::array<std::vector<engine::Prefab>, 4> LoadMobs() {
    // Index 0 holds difficulty 1 and index 3 holds difficulty 4. A difficulty without entries
    // keeps an empty list.
    std::array<std::vector<engine::Prefab>, 4> out;
    const auto data = engine::json::ReadFile(foundation::TextCatalog::DefaultDataDirectory() / "killer" / "mobs.json", "killer");
    // An unreadable file, a missing list and a list of the wrong type end the same way: one error
    // in the log and four empty lists, so the scene still builds.
    if (!data || !data->contains("mobs") || !(*data)["mobs"].is_array()) {
        engine::Log::Error("Killer: data/killer/mobs.json has no \"mobs\" list; the arena has no mobs");
        return out;
    }
    for (const auto& m : (*data)["mobs"]) {
        if (!m.is_object()) continue;
        const int difficulty = engine::json::ReadInt(m, "difficulty", 0);
        // A missing difficulty reads as 0 and is dropped here as well. The check also protects the
        // array index below, which is difficulty minus one.
        if (difficulty < 1 || difficulty > 4) continue;
        KillerMobKind kind;
        kind.id = engine::json::ReadString(m, "id", "mob");
        kind.name = engine::json::ReadString(m, "name", "Mob");
        // Fields left out of the data take the value given here, so an entry needs just a valid
        // difficulty to make a mob. The colour falls back to the default of KillerMobKind.
        kind.health = engine::json::ReadFloat(m, "health", 100);
        kind.speed = engine::json::ReadFloat(m, "speed", 2.5f);
        kind.size = engine::json::ReadFloat(m, "size", 1);
        kind.color = ReadDataColor(m, "color", kind.color);
        out[size_t(difficulty - 1)].push_back(KillerMobPrefab(std::move(kind)));
    }
    return out;
}

}  // namespace

// The order matters: stage, walls, bots, then the scene's own objects. Later steps use the bots,
// the player's input and the page root that the stage returns.
void BuildKillerArenaScene(engine::World& world) {
    MiniGameStageSettings settings;
    settings.groundSize = kArenaSize;
    settings.groundColor = kArenaColor;
    settings.bots = kBots;
    settings.weapons = true;
    MiniGameStage stage = BuildMiniGameStage(world, settings);
    const foundation::TextCatalog texts = foundation::TextCatalog::LoadResource("texts/killer");
    // The ground ends at 25, and a wall 1 thick centred on 25.5 has its inner face exactly there.
    // The length of 52 reaches to 26 on both sides, so the walls meet at the corners without a
    // gap.
    for (const Vector3& side : {Vector3{0, 1, 25.5f}, Vector3{0, 1, -25.5f}})
        MiniGameBlock(world, "Wall", side, {52, 2, 1}, kWallColor);
    for (const Vector3& side : {Vector3{25.5f, 1, 0}, Vector3{-25.5f, 1, 0}})
        MiniGameBlock(world, "Wall", side, {1, 2, 52}, kWallColor);
    // Everyone here dies the killer-mode death.
    for (hub::Player* p : stage.bots) {
        if (auto* e = p->GetComponent<hub::Entity>()) e->thisKiller = true;
        ArmBot(world, p);
    }
    // The player is not among the stage's bots, so the flag is set separately.
    if (auto* e = stage.player.root->GetComponent<hub::Entity>()) e->thisKiller = true;

    world.BeginBuild();
    auto* cards = world.CreateGameObject("CollectionsManager")->AddComponent<hub::CollectionsManager>();
    cards->SetCards(hub::CardList::LoadDefault());

    auto* spawner = world.CreateGameObject("MobSpawner")->AddComponent<minigames::MobSpawner>();
    spawner->_mobPrefabs = LoadMobs();
    for (const Vector3& at : kMobAreas) {
        GameObject* area = world.CreateGameObject("MobArea");
        area->transform()->SetPosition(at + Vector3{0, 0.01f, 0});
        area->transform()->SetLocalScale({kMobAreaSize, 0.02f, kMobAreaSize});
        auto* mesh = area->AddComponent<engine::MeshRenderer>();
        mesh->material().color = kMobAreaColor;
        // The spawner is given the renderer of the patch, so the square seen on the ground and the
        // spawn area come from one object.
        spawner->_spawnAreas.emplace_back(mesh);
    }

    using ui::Placement;
    auto* core = world.CreateGameObject("KillerCore")->AddComponent<minigames::KillerCore>();
    core->mobSpawner = spawner;
    // Stored as a function for the core to call; no weapon is chosen while the scene is being
    // built.
    core->armBots = ArmBotsForTheRound;
    core->_inputsManager = stage.player.input;
    core->damagePopup = prefabs::BuildDamagePopup(world);
    core->_timerEnd = ui::MakeText(world, "TimerEnd", stage.kit.hud, Placement::At({0.5f, 1}, {300, 80}, {0, -60}), "01:30", 60);
    // The timer starts hidden, and its "01:30" is just the initial text.
    core->_timerEnd->gameObject()->SetActive(false);
    // The height follows the row count: 60 per row plus 20 of margin, 380 for six rows.
    engine::Image* board = ui::MakeImage(world, "Board", stage.kit.hud,
                                         Placement::At({1, 1}, {420, 60.0f * kBoardRows + 20}, {-230, -280}), ui::Palette::kPanel);
    for (int i = 0; i < kBoardRows; ++i) {
        // Rows step down by 60 from -40, so the last of the six is at -340. With texts 56 high, 4
        // units stay free between rows.
        const float y = -40.0f - 60.0f * float(i);
        minigames::KillerCore::DisplayBoard row;
        row.nickname = ui::MakeText(world, fmt::format("BoardName{}", i), board->transform(),
                                    Placement::At({0, 1}, {300, 56}, {170, y}), "", 32, engine::TextAnchor::MiddleLeft);
        row.score = ui::MakeText(world, fmt::format("BoardScore{}", i), board->transform(),
                                 Placement::At({1, 1}, {90, 56}, {-60, y}), "", 32);
        // Rows are added from top to bottom, so index 0 in the core's list is the top line.
        core->boards.push_back(row);
    }

    // The reward panel.
    ui::PageFrame frame = ui::MakePage(world, stage.kit.pagesRoot, "RewardPanel", minigames::KillerCore::kRewardPage,
                                       {1000, 600}, ui::Localized(texts, "rewardTitle"));
    core->_timerLive = ui::MakeText(world, "TimerLive", frame.panel, Placement::At({0.5f, 1}, {900, 70}, {0, -150}), "", 40);
    ui::MakeText(world, "CoinsCollected", frame.panel, Placement::At({0.5f, 1}, {900, 60}, {0, -240}),
                 ui::Localized(texts, "coinsCollected"), 36);
    core->_textCoinAmount = ui::MakeText(world, "TextCoinAmount", frame.panel, Placement::At({0.5f, 1}, {900, 80}, {0, -310}),
                                         "0", 56);
    core->_textCoinAmount->color = kCoinColor;
    // The home button keeps this Ref instead of the pointer, so a click after the core is gone has
    // no effect.
    engine::Ref<minigames::KillerCore> round = core;
    engine::Button* triple = ui::MakeButton(world, "RewardTriple", frame.panel, Placement::At({0.5f, 0}, {420, 90}, {-230, 70}),
                                            ui::Localized(texts, "triple"), 34);
    // The ad service is looked up at the click, so it need not exist during the build; without one
    // the button does nothing. The world is captured by reference and has to outlive the button.
    triple->onClick.AddListener([&world] {
        if (auto* ads = services::FindInScene<services::IRewardedAd>(world)) ads->MyRewardAdvShow("4");
    });
    engine::Button* home = ui::MakeButton(world, "RewardHome", frame.panel, Placement::At({0.5f, 0}, {420, 90}, {230, 70}),
                                          ui::Localized(texts, "home"), 34);
    home->onClick.AddListener([round] {
        // The sound is optional: with no UISound present the button still leads home.
        if (auto* sound = foundation::UISound::manager.Get()) sound->PlayClick(true);
        if (minigames::KillerCore* c = round.Get()) c->GoToHome();
    });
    // Hidden at the start; the page is registered under kRewardPage, the name by which it can be
    // opened.
    frame.page->gameObject()->SetActive(false);
    world.EndBuild();
}

}  // namespace scenes
