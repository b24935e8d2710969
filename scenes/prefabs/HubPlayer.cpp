/*
 * Assembles the hub's characters in code: the real player with its three body models, vehicles,
 * fighting and camera pivot, and the bots, which get the same core components but a simpler body.
 * Both go through AddCharacter, so state, health, animator and hit sound are set up alike.
 * Pointers collect in HubPlayerRig as parts appear, and later steps read them, so the order inside
 * BuildHubRealPlayer matters. Bots gain movement in a second step, AddBotLocomotion, and
 * BuildHubCamera needs the pivot of a finished rig.
 */
#include "scenes/prefabs/HubPlayer.h"

#include <memory>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipGenerator.h"
#include "engine/camera/FollowCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/ui/Text.h"
#include "foundation/kit/PlayerCharacteristic.h"
#include "foundation/texts/TextCatalog.h"
#include "hub_character/ControllerManager.h"
#include "hub_character/Entity.h"
#include "hub_character/Health.h"
#include "hub_character/InputsManager.h"
#include "hub_character/Player.h"
#include "hub_character/PlayerController.h"
#include "hub_character/PlayerEffects.h"
#include "hub_character/PlayerMovement.h"
#include "hub_character/PlayerState.h"
#include "hub_character/SmallComponents.h"
#include "hub_character/bots/NPCController.h"
#include "hub_character/vehicles/Bicycle.h"
#include "hub_character/vehicles/BicycleControlle.h"
#include "hub_character/vehicles/Parachute.h"
#include "hub_character/vehicles/PogoStick.h"
#include "hub_character/vehicles/PogoStickController.h"
#include "hub_character/vehicles/TorzanSlide.h"
#include "hub_character/weapons/Combat.h"
#include "hub_character/weapons/SetDamage.h"
#include "hub_character/weapons/WeaponCatalog.h"
#include "scenes/prefabs/CharacterFigurePrefab.h"
#include "scenes/prefabs/HubClothes.h"
#include "scenes/prefabs/HubHealthBar.h"
#include "scenes/prefabs/UiElements.h"

namespace scenes::prefabs {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

// ---- values of the prefabs ------------------------------------------------------------------------
constexpr float kHeight = 1.8f;             // capsule, metres tip to tip
// Shared by the controller, the pogo capsule, the bots and the drawn figures, and part of the
// ground probe's offset, so a change here reaches all of them.
constexpr float kRadius = 0.4f;             // metres
constexpr float kGroundReach = 0.15f;       // below the feet that still counts as ground, metres
constexpr float kPogoGroundReach = 0.1f;
// Negative because up is positive: this is the floor of the vertical speed, not a magnitude.
constexpr float kMaxFallSpeed = -30.0f;     // m/s on foot
constexpr float kPivotHeight = 1.5f;        // camera pivot above the feet
constexpr float kLadderEyeHeight = 0.6f;    // ladder probe above the feet
constexpr float kLadderEyeForward = 0.3f;   // and ahead of them
constexpr float kPogoMass = 1.0f;           // kg
constexpr float kBicycleStartSpeed = 6;     // m/s
constexpr float kBicycleSpeedLimit = 14;
// At this rate a stop from the 14 m/s limit takes 14 / 8 = 1.75 s, and from the starting 6 m/s
// 0.75 s.
constexpr float kBicycleBraking = 8;        // m/s per second
constexpr float kCameraDistance = 6.0f;     // metres behind the pivot
constexpr float kCameraPitch = 15.0f;       // degrees, looking down a little at the start
constexpr float kEffectSize = 0.25f;        // metres, one puff of the effects
constexpr int kCameraPriority = 20;
constexpr float kNicknameHeight = 2.2f;
constexpr float kHealthBarHeight = 2.55f;  // over the nickname
const Color kPogoColor{0.85f, 0.2f, 0.6f, 1};
const Color kBicycleColor{0.2f, 0.75f, 0.4f, 1};
const Color kDark{0.15f, 0.15f, 0.18f, 1};
const Color kUmbrellaColor{0.95f, 0.3f, 0.3f, 1};

// Adds a coloured primitive with a mesh and no collider, so the props built from it take no part
// in physics. Position and scale are local to `parent`, which lets a prop follow a body that turns
// or leans.
GameObject* Part(engine::World& world, const char* name, engine::Transform* parent, engine::PrimitiveType shape,
                 Vector3 position, Vector3 scale, Color color) {
    GameObject* go = world.CreateGameObject(name, parent);
    go->transform()->SetLocalPosition(position);
    go->transform()->SetLocalScale(scale);
    auto* mesh = go->AddComponent<engine::MeshRenderer>();
    mesh->primitive = shape;
    mesh->material().color = color;
    return go;
}

// The person of a body model, under `view`, in the real player's look.
void AddFigure(GameObject* view) { BuildCharacterFigure(view, CharacterFigureSize{kHeight, kRadius, {0, 0, 0}}, RealPlayerLook()); }

// Prepares a one-shot puff that stays silent until its owner plays it: no play on awake, no loop,
// and a burst of `burst` particles at time 0. Equal ends of the size range make the puffs uniform.
engine::ParticleSystem* Effect(engine::World& world, const char* name, engine::Transform* parent, Vector3 position,
                               Color color, int burst) {
    GameObject* go = world.CreateGameObject(name, parent);
    go->transform()->SetLocalPosition(position);
    auto* particles = go->AddComponent<engine::ParticleSystem>();
    particles->playOnAwake = false;
    particles->loop = false;
    particles->duration = 0.5f;
    particles->startColor = color;
    particles->startSize = {kEffectSize, kEffectSize};
    particles->bursts.push_back({0, burst, 1, 0.01f});
    return particles;
}

// Every parameter and state the hub character's components drive.
engine::AnimatorControllerPtr BuildCharacterAnimator() {
    // The parameter and state names are the contract with the hub components, which address them
    // by string. Renaming one here means renaming it there too.
    auto c = std::make_shared<engine::AnimatorController>("HubCharacter");
    c->AddFloat("Magnitude").AddFloat("Velocity").AddFloat("MovementAnimationSpeed", 1.0f / 3.0f);
    for (const char* b : {"isGrounded", "isWalking", "isRunning", "isLadder", "isPushed", "isDancing", "isCombat",
                          "isParachute", "GoParachute", "isDeath"})
        c->AddBool(b);
    for (const char* t : {"JumpInWalking", "JumpInAir", "goLadder", "Push", "Death"}) c->AddTrigger(t);
    // The weapons' attack triggers (data/weapons).
    for (const char* t : {"DefaultPunch", "Swing", "Smash", "Stab"}) c->AddTrigger(t);
    // The number is the state's length in seconds and `true` makes it loop. Jump and Attack do not
    // loop, because they end by exit time. Animation events take a share of the length, so 0.15 s
    // into the 0.4 s attack is 0.375.
    c->AddState("Idle", 1, true);
    c->AddState("Walk", 1, true);
    c->AddState("Run", 0.6f, true);
    c->AddState("Jump", 0.6f);
    c->AddState("Ladder", 1, true);
    c->AddState("Pushed", 1, true);
    c->AddState("Torzan", 1, true);
    c->AddState("Glide", 1, true);
    // The blow lands 0.15 s into the swing (the hit sound).
    c->AddState("Attack", 0.4f).AddEvent(0.15f / 0.4f, hub::SetDamage::kHitEvent);
    c->AddTransition("Idle", "Walk").When("isWalking");
    c->AddTransition("Idle", "Run").When("isRunning");
    c->AddTransition("Walk", "Idle").When("isWalking", engine::AnimatorConditionMode::IfNot);
    c->AddTransition("Walk", "Run").When("isRunning");
    // Slowing from a run to a walk passes through Idle: with isRunning off and isWalking on, Run
    // goes to Idle and Idle goes on to Walk. There is no direct edge.
    c->AddTransition("Run", "Idle").When("isRunning", engine::AnimatorConditionMode::IfNot);
    // Jumps, ladders, pushes and attacks start from any state, so they interrupt whatever is
    // playing. The way back is through Idle, which then picks walking or running again from the
    // flags.
    c->AddAnyStateTransition("Jump").When("JumpInWalking");
    c->AddAnyStateTransition("Jump").When("JumpInAir");
    c->AddTransition("Jump", "Idle").ExitTime(1);
    c->AddAnyStateTransition("Ladder").When("goLadder");
    c->AddTransition("Ladder", "Idle").When("isLadder", engine::AnimatorConditionMode::IfNot);
    c->AddAnyStateTransition("Pushed").When("Push");
    c->AddTransition("Pushed", "Idle").When("isPushed", engine::AnimatorConditionMode::IfNot);
    // No transition of this graph leads into Torzan, so entering it takes a direct request for the
    // state by name. Touching the ground ends it.
    c->AddTransition("Torzan", "Idle").When("isGrounded");
    // Gliding is reached from Idle alone. A character who opens the umbrella during a jump first
    // finishes the 0.6 s Jump state, returns to Idle and then glides.
    c->AddTransition("Idle", "Glide").When("isParachute");
    c->AddTransition("Glide", "Idle").When("isParachute", engine::AnimatorConditionMode::IfNot);
    // The four weapon triggers share one Attack state, so its hit event fires at the same moment
    // whichever weapon is used.
    for (const char* t : {"DefaultPunch", "Swing", "Smash", "Stab"}) c->AddAnyStateTransition("Attack").When(t);
    c->AddTransition("Attack", "Idle").ExitTime(1);
    return c;
}

// Built once: every character shares the graph (an animator only reads it), so a field of them
// keeps one copy in the cache instead of one each.
engine::AnimatorControllerPtr CharacterAnimator() {
    // The first character builds the graph and it lives until the program ends. Changing it
    // through a returned pointer would change it for all characters.
    static const engine::AnimatorControllerPtr shared = BuildCharacterAnimator();
    return shared;
}

// Builds a fresh graph on each call, unlike the characters' shared one. Show opens the umbrella
// from any state, and clearing isParachute closes it again.
engine::AnimatorControllerPtr UmbrellaAnimator() {
    auto c = std::make_shared<engine::AnimatorController>("Umbrella");
    c->AddBool("isParachute").AddTrigger("Show");
    c->AddState("Closed", 1, true);
    c->AddState("Open", 0.3f);
    c->AddAnyStateTransition("Open").When("Show");
    c->AddTransition("Open", "Closed").When("isParachute", engine::AnimatorConditionMode::IfNot);
    return c;
}

// What the real player and the bots share.
hub::Player* AddCharacter(GameObject* root, bool real) {
    // Bots carry this tag as well, so finding an object by the tag does not prove it is the real
    // player. Check thisRealPlayer for that.
    root->tag = "Player";
    root->layer = kHubEntityLayer;
    root->AddComponent<hub::PlayerCharacteristic>();
    root->AddComponent<hub::PlayerState>();
    root->AddComponent<hub::PlayerMovement>();
    root->AddComponent<engine::Animator>()->SetController(CharacterAnimator());
    root->AddComponent<engine::AudioSource>()->playOnAwake = false;
    auto* player = root->AddComponent<hub::Player>();
    player->thisRealPlayer = real;
    auto* entity = root->AddComponent<hub::Entity>();
    entity->player = player;
    // PlayerState and AudioSource are fetched back from the root here and below, so they have to
    // be added before the parts that refer to them.
    entity->_playerState = root->GetComponent<hub::PlayerState>();
    auto* health = root->AddComponent<hub::Health>();
    health->entity = entity;
    health->_audioSource = root->GetComponent<engine::AudioSource>();
    player->health = health;
    // Comes after Health exists, because the bar takes its range from maxHealth and writes its
    // parts into that component.
    AddHealthBar(health, kHealthBarHeight);
    root->AddComponent<hub::SetDamage>()->_hitWish = engine::ClipGenerator::Chirp("HitWish", 180, 90, 0.1f, 0.35f);
    return player;
}


// The bicycle body model: the rider on a frame with a rudder, pedals and two wheels, leaning as a
// whole to the slope (the surface body).
void BuildBicycleView(engine::World& world, HubPlayerRig& rig) {
    // Needs rig.root, rig.ride and rig.manager already set. The model is nested in three levels:
    // the view is switched on and off, the character inside it goes to the manager, and the
    // surface body inside that leans with the slope. Keeping them apart stops one rotation from
    // overwriting another.
    rig.bicycleView = world.CreateGameObject("BicycleView", rig.root->transform());
    GameObject* character = world.CreateGameObject("BicycleCharacter", rig.bicycleView->transform());
    GameObject* surface = world.CreateGameObject("SurfaceBody", character->transform());
    AddFigure(surface);
    Part(world, "Frame", surface->transform(), engine::PrimitiveType::Cube, {0, 0.45f, 0}, {0.1f, 0.1f, 1.2f},
         kBicycleColor);
    GameObject* rudder = Part(world, "Rudder", surface->transform(), engine::PrimitiveType::Cube, {0, 1.0f, 0.55f},
                              {0.7f, 0.06f, 0.06f}, kDark);
    GameObject* pedals = Part(world, "Pedals", surface->transform(), engine::PrimitiveType::Cube, {0, 0.3f, 0},
                              {0.4f, 0.06f, 0.15f}, kDark);
    GameObject* front = Part(world, "ForwardWheel", surface->transform(), engine::PrimitiveType::Cylinder,
                             {0, 0.35f, 0.6f}, {0.7f, 0.05f, 0.7f}, kDark);
    GameObject* back = Part(world, "BackWheel", surface->transform(), engine::PrimitiveType::Cylinder,
                            {0, 0.35f, -0.6f}, {0.7f, 0.05f, 0.7f}, kDark);
    // A cylinder stands along y. A quarter turn about z lays its axis across the frame, so the
    // wheels face sideways and can roll along z.
    front->transform()->SetLocalEulerAngles({0, 0, 90});
    back->transform()->SetLocalEulerAngles({0, 0, 90});
    // Hangs on the root and not on the surface body, so the leaning of the model does not move the
    // point from which the slope is checked.
    GameObject* check = world.CreateGameObject("SurfaceCheck", rig.root->transform());
    check->transform()->SetLocalPosition({0, 0.5f, 0});

    rig.ride->_surfaceBody = surface->transform();
    rig.ride->_surfceCheck = check->transform();
    rig.ride->_rudder = rudder->transform();
    rig.ride->_pedals = pedals->transform();
    rig.ride->_forwardWheel = front->transform();
    rig.ride->_backWheel = back->transform();
    rig.manager->_bicycleCharacter = character->transform();
}

// The real player's fighting: the bare hands of the catalogue, the hand the weapon models hang
// in, the swing sound.
void AddCombat(engine::World& world, HubPlayerRig& rig) {
    // Relies on AddCharacter having added the AudioSource and on the default view already holding
    // its figure. Run earlier, it would find no sound source.
    rig.combat = rig.root->AddComponent<hub::Combat>();
    const std::shared_ptr<const hub::WeaponCatalog> weapons = hub::WeaponCatalog::Load();
    rig.combat->handWeapon = hub::MakeWeaponData(0, weapons->Find(0));
    rig.combat->detectionLayer = kHubHitLayers;
    rig.combat->_audioSource = rig.root->GetComponent<engine::AudioSource>();
    rig.combat->_hitWish = engine::ClipGenerator::NoiseBurst("Swing", 0.12f, 5, 0.25f);
    // The hand point sits at the right hand, turned so a weapon's +y points ahead.
    engine::Transform* figure = rig.defaultView->transform()->Find("Figure");
    // Each lookup tolerates a missing link. With no figure the hand point falls back to the root,
    // at a fixed place to the right of the body, so weapons still have somewhere to hang.
    auto* look = figure ? figure->gameObject()->GetComponent<foundation::CharacterFigure>() : nullptr;
    engine::Transform* shoulder = look ? look->rightShoulder.Get() : nullptr;
    engine::MeshRenderer* hand = look ? look->Part(foundation::FigurePart::RightHand) : nullptr;
    GameObject* point = world.CreateGameObject("HandsPoint", shoulder ? shoulder : rig.root->transform());
    // Copies the hand's local position while hanging the point on the shoulder. The two coincide
    // as long as the hand is a direct child of that shoulder, and the weapon then swings with the
    // arm.
    point->transform()->SetLocalPosition(hand ? hand->transform()->GetLocalPosition() : Vector3{0.45f, 1.0f, 0.2f});
    point->transform()->SetLocalEulerAngles({90, 0, 0});
    rig.combat->_handsPoint = point->transform();
}

}  // namespace

// Both character builders call this, so the layers are named whichever runs first. Repeating it
// just writes the same names again.
void NameHubLayers() {
    engine::Layers::SetLayerName(kHubGroundLayer, "Ground");
    engine::Layers::SetLayerName(kHubLadderLayer, "Ladder");
    engine::Layers::SetLayerName(kHubEntityLayer, "Entity");
}

// Builds the player in dependency order: physics, views, input and vehicles, then the controller,
// then the shared character parts, and last the fighting and clothes that look those parts up. The
// returned rig holds plain pointers to objects created in `world`, so it must not be used after
// they are destroyed.
HubPlayerRig BuildHubRealPlayer(engine::World& world, const foundation::TextCatalog& texts, const HubPlayerSettings& s) {
    NameHubLayers();
    world.BeginBuild();
    HubPlayerRig rig;
    rig.root = world.CreateGameObject("Player");
    engine::Transform* root = rig.root->transform();
    root->SetPosition(s.position);
    root->SetEulerAngles({0, s.yawDegrees, 0});
    // Looked up once and handed to the pogo turning, the bicycle and the controller. The scene
    // should create its MainCamera object first, or all three receive null.
    engine::Transform* camera = nullptr;
    if (GameObject* main = world.FindWithTag("MainCamera")) camera = main->transform();

    // Physical presence: the capsule controller on foot and on the bicycle, the body and its
    // capsule on the pogo stick.
    rig.capsule = rig.root->AddComponent<engine::CharacterController>();
    rig.capsule->SetHeight(kHeight);
    rig.capsule->SetRadius(kRadius);
    // Raising the centre by half the height, 0.9 m, makes the capsule span 0 to 1.8 m, so the
    // root's origin is at the feet. The offsets of the effects and probes below count on that.
    rig.capsule->SetCenter({0, kHeight * 0.5f, 0});
    rig.body = rig.root->AddComponent<engine::Rigidbody>();
    rig.body->SetMass(kPogoMass);
    // Keeps physics from tipping the upright body over while it moves as a rigidbody on the pogo
    // stick.
    rig.body->SetFreezeRotation(true);
    rig.body->SetIsKinematic(true);
    rig.pogoCapsule = rig.root->AddComponent<engine::CapsuleCollider>();
    rig.pogoCapsule->SetHeight(kHeight);
    rig.pogoCapsule->SetRadius(kRadius);
    rig.pogoCapsule->SetCenter({0, kHeight * 0.5f, 0});
    // The player starts on foot: the body is kinematic and this capsule is off, since it has the
    // same shape and place as the character controller and would overlap it.
    rig.pogoCapsule->SetEnabled(false);

    // The three body models.
    rig.defaultView = world.CreateGameObject("DefaultView", root);
    AddFigure(rig.defaultView);
    rig.pogoView = world.CreateGameObject("PogoStickView", root);
    GameObject* pogoBody = world.CreateGameObject("PogoBody", rig.pogoView->transform());
    AddFigure(pogoBody);
    Part(world, "Stick", pogoBody->transform(), engine::PrimitiveType::Cylinder, {0, 0.35f, 0.25f},
         {0.12f, 0.6f, 0.12f}, kPogoColor);
    rig.pogoView->SetActive(false);

    // Left empty on purpose at this point: PlayerState is added by AddCharacter, and the field is
    // filled after that call.
    rig.state = nullptr;
    rig.input = rig.root->AddComponent<hub::InputsManager>();
    rig.input->notRun = s.switches.notRun;
    rig.manager = rig.root->AddComponent<hub::ControllerManager>();
    rig.manager->onlyDefault = s.switches.onlyDefault;
    rig.manager->setControllerType = s.switches.setControllerType;
    rig.manager->_defaultView = rig.defaultView;
    rig.manager->_pogoStickView = rig.pogoView;
    rig.root->AddComponent<hub::PlayerEffects>()->_runEffect =
        Effect(world, "RunDust", root, {0, 0.1f, -0.3f}, {0.8f, 0.75f, 0.6f, 0.8f}, 6);

    rig.pogo = rig.root->AddComponent<hub::PogoStick>();
    rig.pogo->notUse = s.switches.pogoNotUse;
    rig.pogo->notDisplayAndUse = s.switches.pogoNotDisplayAndUse;
    // The stick and its turning component get the same inner body, not the view, so tilting and
    // turning leave the switched view object alone.
    rig.pogo->_playerBody = pogoBody->transform();
    rig.pogo->_equipText = texts.Get("pogoEquip");
    rig.pogo->_takeOffText = texts.Get("pogoTakeOff");
    // Derived from the probe's own radius: a sphere centred GROUND_PROBE_RADIUS - 0.1 above the
    // feet reaches 0.1 m below them, whatever the radius is.
    rig.pogo->_grondYOffset = -(hub::PogoStick::GROUND_PROBE_RADIUS - kPogoGroundReach);
    // The field takes a bit mask, not a layer number: layer 3, for example, would become 8.
    // Passing the bare number would select the wrong layers.
    rig.pogo->_groundLayer = 1u << kHubGroundLayer;
    rig.pogo->_groundParticle = Effect(world, "PogoDust", root, {0, 0.05f, 0}, {0.85f, 0.8f, 0.7f, 0.8f}, 8);
    auto* pogoTurn = rig.root->AddComponent<hub::PogoStickController>();
    pogoTurn->_body = pogoBody->transform();
    pogoTurn->_camera = camera;

    rig.bicycle = rig.root->AddComponent<hub::Bicycle>();
    rig.bicycle->notUse = s.switches.bicycleNotUse;
    rig.bicycle->_equipText = texts.Get("bicycleEquip");
    rig.bicycle->_takeOffText = texts.Get("bicycleTakeOff");
    rig.ride = rig.root->AddComponent<hub::BicycleControlle>();
    rig.ride->staticSpeed = kBicycleStartSpeed;
    rig.ride->speedLimit = kBicycleSpeedLimit;
    rig.ride->braking = kBicycleBraking;
    rig.ride->_groundLayer = 1u << kHubGroundLayer;
    rig.ride->_camera = camera;
    // The ride sound gets a source of its own, so it does not compete with the hits, jumps and
    // steps that share the root's source. That one does not exist yet at this point either.
    GameObject* rideSound = world.CreateGameObject("RideSound", root);
    rig.ride->_audioSource = rideSound->AddComponent<engine::AudioSource>();
    rig.ride->_audioSource->playOnAwake = false;
    rig.ride->rideClip = engine::ClipGenerator::NoiseBurst("BicycleRide", 2.1f, 7, 0.15f);
    // The call fills rig.bicycleView, so the manager can be given the view and the view hidden
    // only after it.
    BuildBicycleView(world, rig);
    rig.manager->_bicycleView = rig.bicycleView;
    rig.bicycleView->SetActive(false);

    rig.umbrella = rig.root->AddComponent<hub::Parachute>();
    rig.umbrella->notUse = s.switches.umbrellaNotUse;
    rig.umbrella->permissionUse = s.switches.umbrellaPermissionUse;
    rig.umbrella->_flyText = texts.Get("umbrellaFly");
    rig.umbrella->_dropText = texts.Get("umbrellaDrop");
    GameObject* umbrella = world.CreateGameObject("Umbrella", root);
    umbrella->transform()->SetLocalPosition({0, kHeight + 0.5f, 0});
    Part(world, "Canopy", umbrella->transform(), engine::PrimitiveType::Sphere, {0, 0, 0}, {1.6f, 0.5f, 1.6f},
         kUmbrellaColor);
    Part(world, "Shaft", umbrella->transform(), engine::PrimitiveType::Cylinder, {0, -0.4f, 0}, {0.05f, 0.4f, 0.05f},
         kDark);
    rig.umbrella->_animator = umbrella->AddComponent<engine::Animator>();
    rig.umbrella->_animator->SetController(UmbrellaAnimator());
    rig.umbrella->_parachuteObject = umbrella;
    // Hidden once its parts and animator are in place. The umbrella component keeps the pointer,
    // which still reaches the object while it is inactive.
    umbrella->SetActive(false);

    rig.slide = rig.root->AddComponent<hub::TorzanSlide>();
    GameObject* handle = Part(world, "SlideHandle", root, engine::PrimitiveType::Cube, {0, kHeight + 0.3f, 0},
                              {0.6f, 0.08f, 0.08f}, kDark);
    rig.slide->_slideHandle = handle;
    handle->SetActive(false);

    GameObject* pivot = world.CreateGameObject("PlayerCenter", root);
    // One transform with two users: the controller holds it as its player centre, and the follow
    // camera built later follows it.
    pivot->transform()->SetLocalPosition({0, kPivotHeight, 0});
    rig.pivot = pivot->transform();
    GameObject* eye = world.CreateGameObject("LadderEye", root);
    // At 0.3 m ahead the probe still starts inside the 0.4 m body radius, so a ladder the player
    // is pressed against lies in front of it and not behind.
    eye->transform()->SetLocalPosition({0, kLadderEyeHeight, kLadderEyeForward});

    rig.controller = rig.root->AddComponent<hub::PlayerController>();
    rig.controller->OnlyRun = s.switches.OnlyRun;
    rig.controller->defaultJumpCount = s.switches.jumpCount;
    rig.controller->_camera = camera;
    rig.controller->_playerCenter = rig.pivot;
    rig.controller->_xRotation = kCameraPitch;
    rig.controller->_body = rig.defaultView->transform();
    // Works out to -(0.4 - 0.05 - 0.15) = -0.2. AddBotLocomotion uses the same expression, so
    // player and bots agree on what counts as ground. Change both together.
    rig.controller->_grondYOffset = -(kRadius - 0.05f - kGroundReach);
    rig.controller->_maxGravity = kMaxFallSpeed;
    rig.controller->_groundLayer = 1u << kHubGroundLayer;
    rig.controller->_ladderEye = eye->transform();
    rig.controller->_ladderLayer = 1u << kHubLadderLayer;
    rig.controller->_jumpParticle = Effect(world, "JumpPuff", root, {0, 0.05f, 0}, Color::White(), 10);
    rig.controller->_jumpUpClip = engine::ClipGenerator::Chirp("JumpUp", 380, 760, 0.12f, 0.3f);
    rig.manager->_poofParticle = Effect(world, "Poof", root, {0, 0.9f, 0}, {1, 1, 1, 0.9f}, 20);

    // The lines after this depend on it: the AudioSource shared by controller, steps and combat,
    // the PlayerState for the rig, and the Player that the umbrella and the clothes need.
    rig.player = AddCharacter(rig.root, true);
    rig.controller->_audioSource = rig.root->GetComponent<engine::AudioSource>();
    auto* steps = rig.root->AddComponent<hub::Footsteps>();
    steps->_audioSource = rig.controller->_audioSource;
    steps->_defaultClips = {engine::ClipGenerator::NoiseBurst("Step1", 0.05f, 1, 0.2f),
                            engine::ClipGenerator::NoiseBurst("Step2", 0.05f, 2, 0.2f)};
    rig.player->_stunParticle = Effect(world, "Stun", root, {0, kHeight, 0}, {1, 0.9f, 0.3f, 1}, 12);
    rig.player->_stunSound = engine::ClipGenerator::Chirp("Stun", 900, 300, 0.3f, 0.3f);
    rig.state = rig.root->GetComponent<hub::PlayerState>();
    rig.umbrella->_player = rig.player;
    AddCombat(world, rig);
    AddClothPlayer(rig.player);
    world.EndBuild();
    return rig;
}

// Makes a standing bot: a kinematic body with a capsule, one figure directly on the root, and no
// controller, input or vehicles. `lookIndex` picks its appearance. To let it walk, pass the result
// to AddBotLocomotion.
hub::Player* BuildHubBot(engine::World& world, engine::Vector3 position, int lookIndex) {
    NameHubLayers();
    world.BeginBuild();
    GameObject* root = world.CreateGameObject("Bot");
    root->transform()->SetPosition(position);
    auto* body = root->AddComponent<engine::Rigidbody>();
    body->SetIsKinematic(true);
    auto* capsule = root->AddComponent<engine::CapsuleCollider>();
    capsule->SetHeight(kHeight);
    capsule->SetRadius(kRadius);
    capsule->SetCenter({0, kHeight * 0.5f, 0});
    BuildCharacterFigure(root, BotLook(lookIndex));
    auto* outline = root->AddComponent<engine::Outline>();
    outline->color = {1, 0.9f, 0.2f, 1};
    // Added ready but switched off, so a bot shows no outline until something enables it.
    outline->SetEnabled(false);
    hub::Player* player = AddCharacter(root, false);
    // Needs the Player returned by AddCharacter. At 2.2 m the label sits 0.35 m under the health
    // bar.
    player->nickname = ui::MakeNicknameLabel(root, kNicknameHeight);
    AddClothPlayer(player);
    world.EndBuild();
    return player;
}

// Call it once per bot, after BuildHubBot: it adds components without checking for earlier ones,
// so a second call would give the bot two controllers.
hub::NPCController* AddBotLocomotion(hub::Player* bot) {
    GameObject* root = bot->gameObject();
    engine::World& world = root->world();
    world.BeginBuild();
    // The character controller added next has the same size and centre, so the standing capsule is
    // switched off to avoid two overlapping shapes on one bot.
    if (auto* capsule = root->GetComponent<engine::CapsuleCollider>()) capsule->SetEnabled(false);
    auto* controller = root->AddComponent<engine::CharacterController>();
    controller->SetHeight(kHeight);
    controller->SetRadius(kRadius);
    controller->SetCenter({0, kHeight * 0.5f, 0});
    GameObject* eye = world.CreateGameObject("LadderEye", root->transform());
    eye->transform()->SetLocalPosition({0, kLadderEyeHeight, kLadderEyeForward});
    auto* npc = root->AddComponent<hub::NPCController>();
    npc->_grondYOffset = -(kRadius - 0.05f - kGroundReach);
    npc->_maxGravity = kMaxFallSpeed;
    npc->_groundLayer = 1u << kHubGroundLayer;
    npc->_ladderEye = eye->transform();
    npc->_ladderLayer = 1u << kHubLadderLayer;
    // Links the bot back to its mover, so code that holds the Player can reach the NPCController
    // without a component lookup.
    bot->npcController = npc;
    world.EndBuild();
    return npc;
}

// Needs the rig returned by BuildHubRealPlayer, for its pivot. Following the pivot at 1.5 m and
// not the root aims the view at the upper body instead of the feet.
engine::FollowCamera* BuildHubCamera(engine::World& world, const HubPlayerRig& player) {
    world.BeginBuild();
    auto* follow = world.CreateGameObject("FollowCamera")->AddComponent<engine::FollowCamera>();
    follow->follow = player.pivot;
    follow->cameraDistance = kCameraDistance;
    follow->SetPriority(kCameraPriority);
    world.EndBuild();
    return follow;
}

}  // namespace scenes::prefabs
