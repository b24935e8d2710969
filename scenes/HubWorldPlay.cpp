/*
 * Builds the playable extras round the hub and wires them to the player, the HUD and the music
 * source. BuildHubPlay loads the texts once and runs the builders in turn; some return an object
 * that goes into HubPlay, while the kick button, the title and the crates return nothing. The
 * pitch and the dance floor pair visible blocks with trigger volumes that carry the hub
 * components. The kick and chatter buttons start hidden: their objects are handed to components of
 * the player, and their click handlers call back into those components.
 */
#include "scenes/HubWorldPlay.h"

#include <iterator>
#include <memory>
#include <vector>

#include "engine/animation/ParticleSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipGenerator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/texts/TextCatalog.h"
#include "hub_character/Player.h"
#include "hub_character/PlayersManager.h"
#include "hub_character/weapons/Combat.h"
#include "hub_world/chatter/BotInteractionManager.h"
#include "hub_world/decor/BananaCheck.h"
#include "hub_world/decor/RainbowImage.h"
#include "hub_world/decor/RainbowText.h"
#include "hub_world/decor/SetColorArray.h"
#include "hub_world/play/BallEntity.h"
#include "hub_world/play/DanceTrigger.h"
#include "hub_world/play/FootballTrigger.h"
#include "hub_world/play/GoolTrigger.h"
#include "hub_world/play/MusicController.h"
#include "scenes/HubCourseGate.h"
#include "scenes/HubWorldLayout.h"
#include "scenes/SceneKit.h"
#include "scenes/prefabs/HubPlayer.h"
#include "scenes/prefabs/UiElements.h"

namespace scenes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using ui::Placement;

// ---- the pitch ----------------------------------------------------------------------------------
const Color kPitchColor{0.3f, 0.62f, 0.3f, 1};
const Color kLineColor{0.95f, 0.95f, 0.95f, 1};
const Color kBoardColor{0.85f, 0.85f, 0.9f, 1};
const Color kBallColor{0.97f, 0.97f, 0.97f, 1};
constexpr float kBoardHeight = 0.6f, kBoardThickness = 0.3f;
constexpr float kGoalWidth = 6, kGoalHeight = 2.4f, kGoalDepth = 2;
constexpr float kEntryGap = 6;        // the opening in the west board, where the path arrives
constexpr float kBallRadius = 0.45f;  // metres
constexpr float kBallMass = 1;        // kg: a kick sends it off at 15 m/s
constexpr float kBallDrag = 0.6f;
const Vector3 kPitchTrigger{0, 2, 0};  // its volume reaches 4 m up

// ---- the dance floor ----------------------------------------------------------------------------
constexpr int kDanceTiles = 5;  // a side
const Color kDanceColors[] = {{0.95f, 0.35f, 0.75f, 1}, {0.25f, 0.8f, 0.95f, 1}};
// Measured from the floor's centre, so the dancer starts at (73.5, 0, 33), well inside the 10 m
// square.
const Vector3 kDancerOffset{1.5f, 0, 1};

// ---- decoration ---------------------------------------------------------------------------------
const Vector3 kTitlePosition{0, 11, 61};  // over the course gate, facing the plaza
const Vector3 kCratesPosition{-6, 0, 50};
const Color kCrateColor{0.65f, 0.45f, 0.22f, 1};

// ---- interface (design pixels) ------------------------------------------------------------------
const engine::Vector2 kKickButtonSize{170, 170};
const engine::Vector2 kKickButton{-560, 300};  // from the bottom right, left of the attack buttons
const engine::Vector2 kChatButtonSize{200, 110};
// Centre to centre: buttons 110 high leave a gap of 30 between neighbours.
constexpr float kChatButtonStep = 140;
const engine::Vector2 kChatPanel{20, 0};  // from the middle of the left edge

engine::AudioClipPtr DanceMusic() {
    // Generated on the first call and kept, so later calls share the same clip.
    static const engine::AudioClipPtr track = engine::ClipGenerator::DrumLoop("hub_dance", 124, 16, 7, 0.35f);
    return track;
}

// A burst of confetti over a goal.
engine::ParticleSystem* GoalConfetti(engine::World& world, Vector3 at) {
    GameObject* go = world.CreateGameObject("GoalConfetti");
    go->transform()->SetPosition(at);
    auto* p = go->AddComponent<engine::ParticleSystem>();
    // Stays idle after creation, and with looping off one start gives one burst.
    p->playOnAwake = false;
    p->loop = false;
    p->duration = 1;
    p->startLifetime = {1, 1.6f};
    p->startSize = {0.15f, 0.3f};
    p->startColor = {1, 0.85f, 0.2f, 1};
    p->gravityModifier = 0.4f;
    p->bursts.push_back({0, 40, 1, 0.01f});
    return p;
}

// A goal at the end `side` (+1 north, -1 south) of the pitch: posts, bar and back, the goal
// volume behind the line and its confetti.
void BuildGoal(engine::World& world, int side) {
    // The pitch centre is z = -4 and half its length is 18, so the lines lie at z = 14 (north) and
    // z = -22 (south). Offsets multiplied by `side` point away from the pitch at both ends.
    const float lineZ = kHubPitchCentre.z + float(side) * kHubPitchSize.z * 0.5f;
    const float x = kHubPitchCentre.x;
    const float halfWidth = kGoalWidth * 0.5f;
    // Each post is as deep as the goal and starts at the line, so the pair also forms the side
    // walls.
    for (float dx : {-halfWidth, halfWidth})
        SolidBlock(world, "GoalPost", {x + dx, kGoalHeight * 0.5f, lineZ + float(side) * kGoalDepth * 0.5f},
                   {0.2f, kGoalHeight, kGoalDepth}, kLineColor);
    // The extra 0.2 m takes the bar to the outer faces of the posts, which are 0.2 m thick and
    // centred 3 m from the middle.
    SolidBlock(world, "GoalBar", {x, kGoalHeight, lineZ}, {kGoalWidth + 0.2f, 0.2f, 0.2f}, kLineColor);
    SolidBlock(world, "GoalBack", {x, kGoalHeight * 0.5f, lineZ + float(side) * kGoalDepth}, {kGoalWidth, kGoalHeight, 0.1f},
               kLineColor);
    GameObject* goal = world.CreateGameObject(side > 0 ? "GoalNorth" : "GoalSouth");
    // The volume is 1.6 m deep and centred 1.2 m behind the line, so it fills 0.4 to 2.0 m behind
    // it. At the north goal that is z = 14.4 to 16.0: a ball rolling along the line does not
    // count, its front has to be 0.4 m past it.
    goal->transform()->SetPosition({x, kGoalHeight * 0.5f, lineZ + float(side) * (kGoalDepth * 0.5f + 0.2f)});
    auto* box = goal->AddComponent<engine::BoxCollider>();
    // 0.4 m narrower than the goal, which keeps the volume clear of the posts' inner faces.
    box->SetSize({kGoalWidth - 0.4f, kGoalHeight, kGoalDepth - 0.4f});
    box->SetIsTrigger(true);
    goal->AddComponent<hub::GoolTrigger>()->_goolParticles.emplace_back(
        GoalConfetti(world, {x, kGoalHeight + 0.5f, lineZ}));
}

// Low boards round the pitch keep the ball in; the goal mouths and the entry on the west stay open.
void BuildBoards(engine::World& world) {
    const Vector3 c = kHubPitchCentre;
    const float halfX = kHubPitchSize.x * 0.5f, halfZ = kHubPitchSize.z * 0.5f;
    const float y = kBoardHeight * 0.5f;
    // The east side whole, the west side either side of the entry.
    SolidBlock(world, "Board", {c.x + halfX, y, c.z}, {kBoardThickness, kBoardHeight, kHubPitchSize.z}, kBoardColor);
    // With a 36 m side and a 6 m entry each part is 15 m long. Its centre lies (6 + 15) / 2 = 10.5
    // m from the middle, so it runs from 3 m, the edge of the entry, to 18 m, the corner.
    const float westPart = (kHubPitchSize.z - kEntryGap) * 0.5f;
    for (float s : {-1.0f, 1.0f})
        SolidBlock(world, "Board", {c.x - halfX, y, c.z + s * (kEntryGap + westPart) * 0.5f},
                   {kBoardThickness, kBoardHeight, westPart}, kBoardColor);
    // The ends either side of the goal.
    const float endPart = (kHubPitchSize.x - kGoalWidth) * 0.5f;
    // The same sum across the ends: (24 - 6) / 2 = 9 m a part, centred 7.5 m from the middle, so
    // the boards run from the goal post at 3 m to the corner at 12 m.
    for (float side : {-1.0f, 1.0f})
        for (float s : {-1.0f, 1.0f})
            SolidBlock(world, "Board", {c.x + s * (kGoalWidth + endPart) * 0.5f, y, c.z + side * halfZ},
                       {endPart, kBoardHeight, kBoardThickness}, kBoardColor);
}

hub::BallEntity* BuildPitch(engine::World& world) {
    GameObject* grass = world.CreateGameObject("Pitch");
    // Centred at half its 0.03 m thickness, so the slab rests on the ground at y = 0.
    grass->transform()->SetPosition(kHubPitchCentre + Vector3{0, 0.015f, 0});
    grass->transform()->SetLocalScale({kHubPitchSize.x, 0.03f, kHubPitchSize.z});
    grass->AddComponent<engine::MeshRenderer>()->material().color = kPitchColor;
    GameObject* halfway = world.CreateGameObject("HalfwayLine");
    // The line is 0.01 m thick and centred at 0.035, so its underside meets the top of the grass
    // at 0.03. Lower, it would sink into the grass.
    halfway->transform()->SetPosition(kHubPitchCentre + Vector3{0, 0.035f, 0});
    halfway->transform()->SetLocalScale({kHubPitchSize.x, 0.01f, 0.15f});
    halfway->AddComponent<engine::MeshRenderer>()->material().color = kLineColor;
    BuildBoards(world);
    BuildGoal(world, 1);
    BuildGoal(world, -1);

    GameObject* area = world.CreateGameObject("FootballArea");
    area->transform()->SetPosition(kHubPitchCentre + kPitchTrigger);
    auto* volume = area->AddComponent<engine::BoxCollider>();
    // kPitchTrigger.y is used twice, as the height of the centre and as half the volume's height.
    // That keeps the bottom on the ground whatever the value.
    volume->SetSize({kHubPitchSize.x, kPitchTrigger.y * 2, kHubPitchSize.z});
    volume->SetIsTrigger(true);
    area->AddComponent<hub::FootballTrigger>();

    GameObject* ball = engine::MeshRenderer::CreatePrimitive(world, engine::PrimitiveType::Sphere, "Football");
    ball->tag = hub::BallEntity::kTag;
    ball->layer = prefabs::kHubEntityLayer;  // where the players' hits land
    ball->transform()->SetPosition(kHubPitchCentre + Vector3{0, kBallRadius, 0});
    ball->transform()->SetLocalScale({kBallRadius * 2, kBallRadius * 2, kBallRadius * 2});
    ball->GetComponent<engine::MeshRenderer>()->material().color = kBallColor;
    // In the ball's local units: the scale of 0.9 set above turns 0.5 into kBallRadius, 0.45 m.
    // Passing kBallRadius here would shrink the collider inside the visible ball.
    ball->AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
    auto* body = ball->AddComponent<engine::Rigidbody>();
    body->SetMass(kBallMass);
    body->SetDrag(kBallDrag);
    return ball->AddComponent<hub::BallEntity>();
}

// The dance floor's tiles in two colours, handed out in turn; the floor's volume; a bot dancing.
hub::Player* BuildDanceFloor(engine::World& world, const HubCharacterActors& actors) {
    world.BeginBuild();
    // 10 m over five tiles gives 2 m each.
    const float tile = kHubDanceFloorSide / float(kDanceTiles);
    GameObject* floor = world.CreateGameObject("DanceFloor");
    floor->transform()->SetPosition(kHubDanceFloorCentre);
    auto* colours = floor->AddComponent<hub::SetColorArray>();
    for (const Color& c : kDanceColors) {
        auto material = std::make_shared<engine::Material>("DanceTile");
        material->color = c;
        colours->materials.push_back(material);
    }
    for (int row = 0; row < kDanceTiles; ++row)
        for (int col = 0; col < kDanceTiles; ++col) {
            GameObject* t = world.CreateGameObject("DanceTile", floor->transform());
            // The 2 is the middle index of five tiles, so the centres run from -4 to 4 m and the
            // outer edges meet the floor's border at 5 m. It is written out by hand: a change of
            // kDanceTiles needs a change here too, or the tiles drift off centre.
            t->transform()->SetLocalPosition({(float(col) - 2) * tile, 0.03f, (float(row) - 2) * tile});
            // 0.05 m less than the spacing leaves a narrow joint between tiles.
            t->transform()->SetLocalScale({tile - 0.05f, 0.06f, tile - 0.05f});
            t->AddComponent<engine::MeshRenderer>();
            // Tiles are listed row by row. Since a row has an odd number of tiles, taking two
            // colours in turn makes a checkerboard: tile 4 ends the first row in the first colour
            // and tile 5 starts the next row in the second. An even number would give stripes.
            colours->objects.emplace_back(t);
        }
    auto* volume = floor->AddComponent<engine::BoxCollider>();
    // Raised by half the volume's height, so it covers the space from the floor to 3 m up.
    volume->SetCenter({0, 1.5f, 0});
    volume->SetSize({kHubDanceFloorSide, 3, kHubDanceFloorSide});
    volume->SetIsTrigger(true);
    floor->AddComponent<hub::DanceTrigger>();
    // Two speakers at the back corners.
    for (float s : {-1.0f, 1.0f})
        SolidBlock(world, "Speaker", kHubDanceFloorCentre + Vector3{s * (kHubDanceFloorSide * 0.5f + 0.8f), 1, kHubDanceFloorSide * 0.5f},
                   {1, 2, 1}, {0.15f, 0.15f, 0.18f, 1});
    world.EndBuild();

    hub::Player* dancer = prefabs::BuildHubBot(world, kHubDanceFloorCentre + kDancerOffset, int(actors.bots.size() + 5));
    // Without a registry the dancer is still built and returned, but it is neither listed nor
    // given a nickname here.
    if (hub::PlayersManager* registry = actors.registry) {
        registry->allPlayers.emplace_back(dancer);
        // Takes the nickname at index 5 and wraps round a shorter list: with four names, 5 % 4
        // picks index 1. The empty check also keeps the remainder from dividing by zero.
        if (!registry->nicknames.empty()) dancer->SetNickname(registry->nicknames[5 % registry->nicknames.size()]);
    }
    return dancer;
}

hub::MusicController* BuildMusic(engine::World& world, const HubSceneKit& kit) {
    engine::AudioSource* source = kit.music;
    // Only a source made here is set to loop; the kit's own source keeps the settings it came
    // with.
    if (!source) {
        source = world.CreateGameObject("Music")->AddComponent<engine::AudioSource>();
        source->SetLoop(true);
    }
    // The controller shares the object of the source, whichever branch supplied it.
    auto* music = source->gameObject()->AddComponent<hub::MusicController>();
    music->defaultMusic = HubDefaultMusic();
    music->danceMusic = DanceMusic();
    return music;
}

void BuildKickButton(engine::World& world, const HubSceneKit& kit, const HubCharacterActors& actors,
                     const foundation::TextCatalog& texts) {
    hub::Combat* combat = actors.player.combat;
    // Without a combat component there is nothing to kick with, so no button is made.
    if (!combat) return;
    engine::Button* kick = ui::MakeButton(world, "FootballButton", kit.hud, Placement::At({1, 0}, kKickButtonSize, kKickButton),
                                          ui::Localized(texts, "kick"), 36, {0.95f, 0.95f, 0.95f, 0.9f});
    // The button is nearly white, so its label is darkened to stay readable.
    if (engine::Text* label = kick->gameObject()->GetComponentInChildren<engine::Text>()) label->color = {0.1f, 0.1f, 0.1f, 1};
    // The handler keeps a Ref and asks it again at each click. The button hangs on the HUD and the
    // combat component on the player, so neither can count on the other's lifetime.
    kick->onClick.AddListener([combat = engine::Ref<hub::Combat>(combat)] {
        if (hub::Combat* c = combat.Get()) c->FootballHit();
    });
    // Hidden from the start; combat is given the object below so that it can be shown later.
    kick->gameObject()->SetActive(false);
    combat->_footballButton = kick->gameObject();
}

hub::BotInteractionManager* BuildChatter(engine::World& world, const HubSceneKit& kit, const HubCharacterActors& actors,
                                         const foundation::TextCatalog& texts) {
    // Three steps of 140 make the panel 420 high, one step for each button.
    engine::RectTransform* panel = ui::MakeRect(world, "ChatterPanel", kit.hud,
                                                Placement::At({0, 0.5f}, {kChatButtonSize.x, 3 * kChatButtonStep}, kChatPanel));
    world.BeginBuild();
    // Sits on the player's root rather than on the panel, so it keeps its place on the player
    // while the panel is inactive. The root must exist; it is not checked here.
    auto* chatter = actors.player.root->AddComponent<hub::BotInteractionManager>();
    // This field is a bit mask, while a game object's `layer`, as set on the ball, is a plain
    // number. Layer 3, for example, would become 8 here.
    chatter->entityLayer = 1u << prefabs::kHubEntityLayer;
    chatter->targetObject = panel->gameObject();
    world.EndBuild();
    struct Emote {
        const char* name;
        const char* text;
        // The lambdas in the table capture nothing, which is what lets them convert to a plain
        // function pointer.
        void (*action)(hub::BotInteractionManager&);
        Color color;
    };
    const Emote emotes[] = {
        {"ChatFun", "chatFun", [](hub::BotInteractionManager& m) { m.Fun(); }, {0.95f, 0.75f, 0.15f, 0.95f}},
        {"ChatAggressive", "chatAggressive", [](hub::BotInteractionManager& m) { m.Aggressive(); }, {0.85f, 0.25f, 0.2f, 0.95f}},
        {"ChatFriendly", "chatFriendly", [](hub::BotInteractionManager& m) { m.Friendly(); }, {0.95f, 0.45f, 0.65f, 0.95f}},
    };
    for (size_t i = 0; i < std::size(emotes); ++i) {
        const Emote& e = emotes[i];
        // The offsets come out as 140, 0 and -140, top to bottom. The 1 is the middle index of
        // three, so a fourth button would need a new centre and a taller panel.
        engine::Button* button = ui::MakeButton(world, e.name, panel->transform(),
                                                Placement::At({0.5f, 0.5f}, kChatButtonSize, {0, (1 - float(i)) * kChatButtonStep}),
                                                ui::Localized(texts, e.text), 30, e.color);
        // The function pointer is copied into the handler because `emotes` is a local array that
        // ends with this function; a reference to `e` would dangle by the first click.
        button->onClick.AddListener([manager = engine::Ref<hub::BotInteractionManager>(chatter), action = e.action] {
            if (hub::BotInteractionManager* m = manager.Get()) action(*m);
        });
    }
    // Switched off last, with all the buttons already under it, so one switch of the panel shows
    // or hides the three together.
    panel->gameObject()->SetActive(false);
    return chatter;
}

// The hub's name over the course gate, running through the colours, on a bar that does too.
void BuildRainbowTitle(engine::World& world, const foundation::TextCatalog& texts) {
    GameObject* canvasObject = world.CreateGameObject("RainbowTitle");
    canvasObject->transform()->SetPosition(kTitlePosition);
    canvasObject->transform()->SetEulerAngles({0, 180, 0});  // faces the plaza to the south
    // Brings the canvas from design pixels to metres: 900 x 220 becomes 22.5 x 5.5 m. Centred 11 m
    // up, it spans heights from 8.25 to 13.75 m.
    canvasObject->transform()->SetLocalScale({0.025f, 0.025f, 0.025f});
    canvasObject->AddComponent<engine::RectTransform>()->SetSizeDelta({900, 220});
    canvasObject->AddComponent<engine::Canvas>()->renderMode = engine::RenderMode::WorldSpace;
    engine::Text* title = ui::MakeText(world, "Title", canvasObject->transform(), Placement::Fill(),
                                       ui::Localized(texts, "hubTitle"), 150);
    title->gameObject()->AddComponent<hub::RainbowText>()->cycleSpeed = 0.2f;
    engine::Image* bar = ui::MakeImage(world, "TitleBar", canvasObject->transform(),
                                       Placement::At({0.5f, 0}, {760, 24}, {0, -10}), Color::White());
    auto* barColour = bar->gameObject()->AddComponent<hub::RainbowImage>();
    // Keep this equal to the title's speed, or the distance between the two hues would drift.
    barColour->cycleSpeed = 0.2f;
    barColour->hue = 0.5f;  // the opposite colour of the title
}

// A stack of crates by the gate that is gone once the player owns the bicycle.
void BuildCrates(engine::World& world) {
    world.BeginBuild();
    GameObject* stack = world.CreateGameObject("BananaCrates");
    stack->transform()->SetPosition(kCratesPosition);
    stack->AddComponent<hub::BananaCheck>();
    // Two crates side by side on the ground, 0.1 m apart, and a third resting across both: its
    // centre is one crate height above theirs.
    const Vector3 crates[] = {{0, 0.5f, 0}, {1.1f, 0.5f, 0.2f}, {0.5f, 1.5f, 0.1f}};
    // Positions are given in world space although the crates hang under the stack. Being its
    // children, they come and go with the object that carries the check.
    for (const Vector3& at : crates) SolidBlock(world, "Crate", kCratesPosition + at, {1, 1, 1}, kCrateColor, 0, stack->transform());
    world.EndBuild();
}

}  // namespace

engine::AudioClipPtr HubDefaultMusic() {
    // Held in a static, so each call returns the same clip: the music controller's default and any
    // source started with this tune share one object.
    static const engine::AudioClipPtr theme = engine::ClipGenerator::MelodyLoop(
        "hub_theme", 108, {67, 71, 74, 71, 72, 69, 67, -1, 64, 67, 71, 67, 69, 66, 62, -1}, 1.0f, 0.22f);
    return theme;
}

HubPlay BuildHubPlay(engine::World& world, const HubSceneKit& kit, const HubCharacterActors& actors) {
    const foundation::TextCatalog texts = foundation::TextCatalog::LoadResource("texts/hub_world");
    HubPlay play;
    // This build bracket is closed before the next builders run, since the dance floor, the
    // chatter and the crates each open their own.
    world.BeginBuild();
    play.ball = BuildPitch(world);
    play.music = BuildMusic(world, kit);
    world.EndBuild();
    play.dancer = BuildDanceFloor(world, actors);
    BuildKickButton(world, kit, actors, texts);
    play.chatter = BuildChatter(world, kit, actors, texts);
    BuildRainbowTitle(world, texts);
    BuildCrates(world);
    return play;
}

}  // namespace scenes
