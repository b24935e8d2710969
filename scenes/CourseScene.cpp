/*
 * Builds the playable scene of a course from its JSON layout and registers one such scene for each
 * entry of the course table. Loading reads and parses the file; building then lays the stage and
 * the pieces, adds player, camera and controls, and last creates the screen, the wallet and the
 * managers. The checkpoint manager is where the parts meet: it receives the checkpoints, the
 * player's input and ride, and the widgets to write to. Pieces must be built before the player
 * registry and the manager, since both take pointers gathered while building them.
 */
#include "scenes/CourseScene.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/kit/MessageView.h"
#include "foundation/kit/Page.h"
#include "foundation/kit/PlayerCharacteristic.h"
#include "foundation/kit/SceneTransitionHandler.h"
#include "foundation/kit/Settings.h"
#include "foundation/kit/UISound.h"
#include "foundation/save/YG2Initializer.h"
#include "foundation/texts/TextCatalog.h"
#include "foundation/wallets/SessionData.h"
#include "foundation/wallets/ValueSystem.h"
#include "hub_character/InputsManager.h"
#include "hub_character/ParabolicMovement.h"
#include "hub_character/Player.h"
#include "hub_character/PlayersManager.h"
#include "hub_character/clothes/ClothManager.h"
#include "hub_character/vehicles/BicycleControlle.h"
#include "hub_world/DataInitialization.h"
#include "hub_world/cards/CardList.h"
#include "hub_world/cards/CollectionsManager.h"
#include "hub_world/courses/Checkpoint.h"
#include "hub_world/courses/CheckpointManager.h"
#include "hub_world/hazards/CourseHazards.h"
#include "scenes/CoursePieces.h"
#include "scenes/GameScenes.h"
#include "scenes/HubCharacterScene.h"
#include "scenes/SceneKit.h"
#include "scenes/prefabs/HubControls.h"
#include "scenes/prefabs/HubPlayer.h"
#include "scenes/prefabs/SceneKitPrefabs.h"
#include "scenes/prefabs/UiElements.h"
#include "services/rewards/RewardedAdSet.h"

namespace scenes {

// Ties build indices to layout files. Vehicle, level and rewards are read from the file itself,
// not from the order here. The array's size is fixed, so another course needs a larger number as
// well as its row.
const CourseSceneFile kCourseScenes[9] = {
    {4, "pogo_1.json"},      {8, "pogo_2.json"},      {9, "pogo_3.json"},
    {5, "bicycle_1.json"},   {10, "bicycle_2.json"},  {11, "bicycle_3.json"},
    {12, "umbrella_1.json"}, {13, "umbrella_2.json"}, {14, "umbrella_3.json"},
};

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using ui::Placement;

// ---- values of the scenes ---------------------------------------------------------------------------
const Color kVoidColor{0.12f, 0.3f, 0.55f, 1};  // the water far below the course
constexpr float kVoidDepth = 30;                // its top, metres under the course's zero
const Vector3 kKillVolume{600, 6, 600};         // under it all, 12 m down
// This is the box's centre: at 6 m high it covers -15 to -9, so a falling player meets it well
// before the water surface. Course pieces have to stay above -9, or players on them would touch
// it.
constexpr float kKillHeight = -12;
const Color kTrackColor{0.2f, 0.22f, 0.3f, 0.9f};
constexpr const char* kRewardId = "2";

// The screen of a course: the timer at the top, the progress bar and text under it, the wallet at
// the top left, and the reward panel.
struct CourseScreen {
    // All of these are borrowed pointers to objects the world owns. The fill stays null if the
    // slider has no fill rectangle.
    engine::Slider* slider = nullptr;
    GameObject* sliderFill = nullptr;
    engine::Text* progress = nullptr;
    foundation::MessageView* timer = nullptr;
    engine::Text* result = nullptr;
    engine::Text* best = nullptr;
    engine::Text* coins = nullptr;
    engine::Text* diamonds = nullptr;
    engine::Button* home = nullptr;
    engine::Button* next = nullptr;
    engine::Button* ad = nullptr;
};

// Makes the widgets and returns them for the manager to fill. The home and continue buttons get no
// listeners here, because they call the checkpoint manager, which is created afterwards; the ad
// button needs only its own component and is wired at once.
CourseScreen BuildCourseScreen(engine::World& world, const HubSceneKit& kit, const foundation::TextCatalog& texts) {
    CourseScreen s;
    engine::Transform* hud = kit.hud;
    GameObject* timerObject = MessageViewPrefab(world);
    timerObject->name = "Timer";
    timerObject->transform()->SetParent(hud, false);
    auto* timerRect = timerObject->GetComponent<engine::RectTransform>();
    // Anchored to the middle of the screen's top edge, so the offsets of timer, slider and text
    // (-70, -150, -200) count downwards from there at any resolution.
    timerRect->SetPlacement({0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -70}, {400, 90});
    auto* timerText = timerObject->GetComponent<engine::Text>();
    timerText->fontSize = 64;
    timerText->SetText("00:00");
    timerText->SetEnabled(true);
    s.timer = timerObject->GetComponent<foundation::MessageView>();

    s.slider = ui::MakeSlider(world, "ProgressSlider", hud, Placement::At({0.5f, 1}, {600, 34}, {0, -150}), 0, 1);
    // The slider only displays progress; without this the player could drag it.
    s.slider->interactable = false;
    if (engine::RectTransform* fill = s.slider->fillRect.Get()) {
        s.sliderFill = fill->gameObject();
        // Hidden at the start, so that no sliver of the bar shows at zero progress. The object is
        // passed to the manager along with the slider.
        s.sliderFill->SetActive(false);
    }
    if (auto* track = s.slider->gameObject()->GetComponent<engine::Image>()) track->color = kTrackColor;
    s.progress = ui::MakeText(world, "ProgressText", hud, Placement::At({0.5f, 1}, {600, 50}, {0, -200}), "Progress 0%", 34);

    // The reward panel: result, best time, the reward, and its three buttons.
    ui::PageFrame frame = ui::MakePage(world, kit.pagesRoot, "RewardPanel", hub::CheckpointManager::kRewardPage,
                                       {1100, 700}, ui::Localized(texts, "finishTitle"));
    frame.page->_closeAndOpenObject = {hud->gameObject()};
    engine::Transform* panel = frame.panel;
    // The result texts start empty and the amounts at 0; they are placeholders that the manager
    // gets pointers to.
    s.result = ui::MakeText(world, "CurrentTimeResult", panel, Placement::At({0.5f, 1}, {1000, 60}, {0, -160}), "", 44);
    s.best = ui::MakeText(world, "BestTimeResult", panel, Placement::At({0.5f, 1}, {1000, 60}, {0, -230}), "", 40);
    ui::MakeText(world, "RewardCaption", panel, Placement::At({0.5f, 1}, {1000, 50}, {0, -310}), ui::Localized(texts, "reward"), 36);
    ui::MakeImage(world, "CoinIcon", panel, Placement::At({0.5f, 1}, {56, 56}, {-200, -385}), {1, 0.8f, 0.15f, 1});
    s.coins = ui::MakeText(world, "CoinAmount", panel, Placement::At({0.5f, 1}, {160, 60}, {-100, -385}), "0", 44);
    ui::MakeImage(world, "DiamondIcon", panel, Placement::At({0.5f, 1}, {56, 56}, {100, -385}), {0.4f, 0.85f, 1, 1});
    s.diamonds = ui::MakeText(world, "DiamondAmount", panel, Placement::At({0.5f, 1}, {160, 60}, {200, -385}), "0", 44);
    s.ad = ui::MakeButton(world, "CourseAdButton", panel, Placement::At({0.5f, 0}, {520, 100}, {0, 200}),
                          ui::Localized(texts, "triple"), 40, {0.35f, 0.85f, 0.4f, 1});
    s.home = ui::MakeButton(world, "CourseHomeButton", panel, Placement::At({0.5f, 0}, {360, 100}, {-220, 80}),
                            ui::Localized(texts, "home"), 40);
    s.next = ui::MakeButton(world, "CourseContinueButton", panel, Placement::At({0.5f, 0}, {360, 100}, {220, 80}),
                            ui::Localized(texts, "continue"), 40);
    auto* request = s.ad->gameObject()->AddComponent<services::RewardedAdSet>();
    // The listener keeps a Ref rather than the raw pointer and looks it up on each click, so a
    // component destroyed in the meantime is skipped. The sound manager is looked up the same way
    // and may be absent.
    s.ad->onClick.AddListener([request = engine::Ref<services::RewardedAdSet>(request)] {
        if (foundation::UISound* sound = foundation::UISound::manager.Get()) sound->PlayClick(true);
        if (services::RewardedAdSet* r = request.Get()) r->SetRewarded(kRewardId);
    });
    // Done last, once all children are in place under the panel.
    frame.page->gameObject()->SetActive(false);  // opened by the finish
    return s;
}

// The wallet at the top left: coins and diamonds.
foundation::ValueSystem* BuildCourseWallet(engine::World& world, engine::Transform* hud) {
    // These labels show the player's whole balance and stay on the HUD, apart from the reward
    // amounts on the panel. Both start at 0 and are handed to the ValueSystem as its views.
    ui::MakeImage(world, "WalletCoinIcon", hud, Placement::At({0, 1}, {50, 50}, {60, -60}), {1, 0.8f, 0.15f, 1});
    engine::Text* coins = ui::MakeText(world, "WalletCoins", hud, Placement::At({0, 1}, {220, 56}, {200, -60}), "0", 40,
                                       engine::TextAnchor::MiddleLeft);
    ui::MakeImage(world, "WalletDiamondIcon", hud, Placement::At({0, 1}, {50, 50}, {60, -125}), {0.4f, 0.85f, 1, 1});
    engine::Text* diamonds = ui::MakeText(world, "WalletDiamonds", hud, Placement::At({0, 1}, {220, 56}, {200, -125}), "0", 40,
                                          engine::TextAnchor::MiddleLeft);
    auto* wallet = world.CreateGameObject("ValueSystem")->AddComponent<foundation::ValueSystem>();
    wallet->_balanceView = coins;
    wallet->_diamondBalanceView = diamonds;
    return wallet;
}

// Each course allows one vehicle and bars the other two. Pogo and bicycle are also set as the
// controller type, whereas the umbrella leaves that at its default and is granted by a permission
// instead.
prefabs::HubPlayerSwitches SwitchesFor(hub::CourseVehicleKind vehicle) {
    prefabs::HubPlayerSwitches s;
    switch (vehicle) {
        case hub::CourseVehicleKind::Pogo:
            s.setControllerType = hub::ControllerType::PogoStick;
            s.bicycleNotUse = true;
            s.umbrellaNotUse = true;
            break;
        case hub::CourseVehicleKind::Bicycle:
            s.setControllerType = hub::ControllerType::Bicycle;
            s.pogoNotUse = true;
            s.umbrellaNotUse = true;
            break;
        case hub::CourseVehicleKind::Umbrella:
            s.pogoNotUse = true;
            s.bicycleNotUse = true;
            s.umbrellaPermissionUse = true;
            break;
    }
    return s;
}

}  // namespace

// A file that cannot be read or parsed does not stop the game: the error is logged and an empty
// layout with only the file name is returned. The scene then still builds, but without any pieces.
hub::CourseLayout LoadCourseLayout(const std::string& file) {
    const std::filesystem::path path = foundation::TextCatalog::DefaultDataDirectory() / "courses" / file;
    // Opened in binary mode, so the parser gets the bytes as they are, without the line-end
    // conversion of text mode.
    std::ifstream in(path, std::ios::binary);
    hub::CourseLayout empty;
    empty.file = file;
    if (!in) {
        engine::Log::Error(fmt::format("[Course] {}: cannot be read", path.string()));
        return empty;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::vector<std::string> errors;
    std::optional<hub::CourseLayout> layout = hub::ParseCourseLayout(text.str(), file, errors);
    // Logged whether or not a layout came back, so messages can also appear for a course that
    // loads.
    for (const std::string& e : errors) engine::Log::Error(e);
    return layout ? *layout : empty;
}

// Expects a new, empty world. The layout is only read, and an empty one is accepted: loops over
// its pieces do nothing and the player keeps the default position.
void BuildCourseScene(engine::World& world, const hub::CourseLayout& layout) {
    world.CreateGameObject("YG2Initializer")->AddComponent<YG::YG2Initializer>();
    // The constant is a positive strength, so it is negated for the y axis. The kit settings below
    // get the same constant; the two should change together.
    engine::Physics::SetGravity(world, {0, -kHubGravity, 0});
    StageSettings stageSettings;
    stageSettings.groundSize = {kKillVolume.x, 1, kKillVolume.z};
    stageSettings.groundColor = kVoidColor;
    Stage stage = BuildStage(world, stageSettings);
    // Lowered relative to where BuildStage put it, which keeps whatever offset the stage gave the
    // ground.
    stage.ground->transform()->SetPosition(stage.ground->transform()->GetPosition() - Vector3{0, kVoidDepth, 0});
    SceneKitSettings kitSettings;
    kitSettings.worldGravity = kHubGravity;
    HubSceneKit kit = BuildHubSceneKit(world, kitSettings);
    auto* session = world.CreateGameObject("SessionData")->AddComponent<foundation::SessionData>();
    world.CreateGameObject("ParabolicMovement")->AddComponent<hub::ParabolicMovement>();
    const foundation::TextCatalog texts = foundation::TextCatalog::LoadResource("texts/courses");
    const foundation::TextCatalog characterTexts = foundation::TextCatalog::LoadResource("texts/hub_character");

    prefabs::NameHubLayers();
    CoursePieces pieces;
    // Built in the file's order, which is thereby also the order of the checkpoints in the
    // manager.
    for (const hub::CoursePiece& piece : layout.pieces) BuildCoursePiece(world, piece, pieces);
    // A catch-all below the course, on top of any kill pieces in the layout. It is centred on the
    // origin and 600 m wide, so a course must stay within 300 m of it along x and z to be covered.
    GameObject* kill = world.CreateGameObject("KillTrigger");
    kill->transform()->SetPosition({0, kKillHeight, 0});
    auto* killBox = kill->AddComponent<engine::BoxCollider>();
    killBox->SetSize(kKillVolume);
    killBox->SetIsTrigger(true);
    kill->AddComponent<hub::KillTrigger>();

    // The player on the spawn floor, facing along the course.
    prefabs::HubPlayerSettings playerSettings;
    // Half the floor's height is added because the piece's position is its centre: a floor 1 m
    // thick at height 0 puts the player at 0.5. Without a spawn piece the default position of the
    // settings stands.
    if (const hub::CoursePiece* spawn = layout.First(hub::PieceKind::Spawn))
        playerSettings.position = spawn->at + Vector3{0, spawn->size.y * 0.5f, 0};
    playerSettings.switches = SwitchesFor(layout.vehicle);
    prefabs::HubPlayerRig player = prefabs::BuildHubRealPlayer(world, characterTexts, playerSettings);
    prefabs::BuildHubCamera(world, player);
    prefabs::BuildHubControls(world, kit.hud, player, characterTexts);
    // The kit may come without settings, so the link is made only when they exist.
    if (kit.settings) kit.settings->_playerCharacteristics = player.root->GetComponent<hub::PlayerCharacteristic>();

    // The components made from here to EndBuild point at one another, and the last links are set
    // just before it. New components that take part in this belong inside the pair, and nothing
    // may return early between the two calls.
    world.BeginBuild();
    player.root->AddComponent<foundation::SceneTransitionHandler>();
    GameObject* registry = world.CreateGameObject("PlayersManager");
    auto* players = registry->AddComponent<hub::PlayersManager>();
    // Null when the layout has no spawn piece.
    players->spawnRenderer = pieces.spawnArea;
    players->allPlayers.emplace_back(player.player);

    foundation::ValueSystem* wallet = BuildCourseWallet(world, kit.hud);
    CourseScreen screen = BuildCourseScreen(world, kit, texts);
    auto* manager = world.CreateGameObject("CheckpointManager")->AddComponent<hub::CheckpointManager>();
    manager->difficlityId = layout.level;
    // At most one of the three flags is true, as each compares the same vehicle value with a
    // different kind.
    manager->thisPogo = layout.vehicle == hub::CourseVehicleKind::Pogo;
    manager->thisBicycle = layout.vehicle == hub::CourseVehicleKind::Bicycle;
    manager->thisUmbrella = layout.vehicle == hub::CourseVehicleKind::Umbrella;
    manager->_rewardCoin = layout.rewardCoin;
    manager->_rewardDiamond = layout.rewardDiamond;
    manager->_inputsManager = player.input;
    manager->_bicycleController = player.ride;
    // The list keeps the layout's order. The pieces struct is local to this function, so the
    // pointers have to be handed over here.
    for (hub::Checkpoint* c : pieces.checkpoints) manager->checkpoints.emplace_back(c);
    manager->_slider = screen.slider;
    manager->_sliderFill = screen.sliderFill;
    manager->_progressionView = screen.progress;
    manager->_timerView = screen.timer;
    manager->_currentTimeResult = screen.result;
    manager->_bestTimeResult = screen.best;
    manager->_coinAmount = screen.coins;
    manager->_diamondAmount = screen.diamonds;
    // Wired here because the manager now exists. The Ref is checked on each click, so a press
    // while the scene is being torn down does nothing instead of using a dead pointer.
    screen.home->onClick.AddListener([m = engine::Ref<hub::CheckpointManager>(manager)] {
        if (hub::CheckpointManager* c = m.Get()) c->GoHome();
    });
    screen.next->onClick.AddListener([m = engine::Ref<hub::CheckpointManager>(manager)] {
        if (hub::CheckpointManager* c = m.Get()) c->Continue();
    });

    auto* cards = world.CreateGameObject("CollectionsManager")->AddComponent<hub::CollectionsManager>();
    cards->SetCards(hub::CardList::LoadDefault());
    // The clothes: the player rides in its saved outfit, and the third level of a vehicle passed
    // grants and dresses the vehicle's outfit. A course has no wardrobe and no shop.
    world.CreateGameObject("ClothManager")->AddComponent<hub::ClothManager>();

    // Comes last because it is given the settings, wallet, session and player registry, all of
    // which must exist by now.
    auto* startUp = world.CreateGameObject("DataInitialization")->AddComponent<hub::DataInitialization>();
    startUp->settings = kit.settings;
    startUp->_valuySystem = wallet;
    startUp->_sessionData = session;
    startUp->_playersManager = players;
    world.EndBuild();
}

// Only registers the builders; no layout is read yet. Each file is loaded when its scene is built,
// so an edited layout takes effect the next time the course is opened.
void RegisterCourseScenes(engine::World& world) {
    for (const CourseSceneFile& course : kCourseScenes) {
        const std::string file = course.file;
        // The file name is captured by value as a string, because the builder runs long after this
        // loop has ended.
        world.RegisterScene(course.buildIndex, SceneName(course.buildIndex), [file](engine::World& w) { BuildCourseScene(w, LoadCourseLayout(file)); });
    }
}

}  // namespace scenes
