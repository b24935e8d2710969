#include "scenes/prefabs/ZumbrelPlayer.h"

#include <memory>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipGenerator.h"
#include "engine/camera/Camera.h"
#include "engine/camera/FollowCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/render/MeshRenderer.h"
#include "engine/core/World.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"
#include "foundation/kit/PlayerCharacteristic_Zumbrel.h"
#include "foundation/participant/CameraDistanceController_Zumbrel.h"
#include "foundation/participant/Footsteps_Zumbrel.h"
#include "foundation/participant/InputsManager_Zumbrel.h"
#include "foundation/participant/PlayerController_Zumbrel.h"
#include "foundation/participant/PlayerMovement_Zumbrel.h"
#include "foundation/participant/PlayerState_Zumbrel.h"
#include "foundation/participant/Player_Zumbrel.h"
#include "foundation/participant/RagdollHelper.h"
#include "scenes/prefabs/CharacterFigurePrefab.h"
#include "scenes/prefabs/UiElements.h"
#include "scenes/prefabs/ItemPrefabs.h"
#include "zumbrel_mode/bots/NPCController_Zumbrel.h"
#include "zumbrel_mode/combat/CombatNPC_Holder.h"
#include "zumbrel_mode/combat/Combat_Zumbrel.h"
#include "zumbrel_mode/creatures/Carry.h"

namespace scenes::prefabs {

void SetParticipantLayer(engine::GameObject* root, bool real) {
    engine::Layers::SetLayerName(kPlayerLayer, zumbrel::Combat_Zumbrel::kPlayerLayer);
    engine::Layers::SetLayerName(kRealPlayerLayer, zumbrel::Combat_Zumbrel::kRealPlayerLayer);
    root->layer = real ? kRealPlayerLayer : kPlayerLayer;
}

namespace {

// ---- values of the prefabs ------------------------------------------------------------------------
constexpr float kMaxFallSpeed = -30.0f;     // m/s
constexpr float kGroundReach = 0.15f;       // metres below the feet that still count as ground
constexpr float kBotGroundReach = 0.3f;     // the same for a bot: its agent walks up to 0.1 m over the ground
constexpr float kWalkStepSeconds = 0.5f;
constexpr float kCameraDistance = 8.0f;     // metres, the distance controller's default zoom
constexpr int kCameraPriority = 20;
constexpr float kNicknameHeight = 2.3f;      // metres above a bot's feet
constexpr float kSwingHitMoment = 0.4f;      // normalised time of the swing's hit
constexpr float kBotSpeed = 4.5f;            // m/s: between the player's walk and run
constexpr float kBotAcceleration = 12.0f;    // m/s²
constexpr float kBotTurnSpeed = 540.0f;      // degrees per second
constexpr float kBotStoppingDistance = 0.3f; // metres

// The character's animator graph: the parameters its components drive and the states they play.
engine::AnimatorControllerPtr BuildCharacterAnimator() {
    auto c = std::make_shared<engine::AnimatorController>("ZumbrelCharacter");
    c->AddFloat("Magnitude").AddFloat("Velocity").AddFloat("MovementAnimationSpeed", 1);
    c->AddBool("isGrounded").AddBool("isWalking").AddBool("isRunning").AddBool("isPushed").AddBool("isCarry");
    c->AddBool("isKeep");
    c->AddTrigger("JumpInWalking").AddTrigger("JumpInAir").AddTrigger("Push").AddTrigger("Attack").AddTrigger("Keep");
    // The ladder side (ClimbSteps).
    c->AddFloat("ladderStrength").AddBool("isLadder").AddTrigger("goLadder").AddTrigger("LadderJumpFall");
    c->AddState("Idle", 1, true);
    c->AddState("Walk", 1, true);
    c->AddState("Run", 0.6f, true);
    c->AddState("Jump", 0.6f);
    c->AddState("Pushed", 1, true);
    c->AddState("Climb", 0.8f, true);
    c->AddState("ForwardStandUp", 1.2f).AddEvent(1, "OnStandingUpAnimationEnded");
    c->AddState("BackStandUp", 1.2f).AddEvent(1, "OnStandingUpAnimationEnded");
    c->AddState("None", 0.1f);
    c->AddState("Keep", 0.3f);
    c->AddState("Attack", 0.6f).AddEvent(kSwingHitMoment, zumbrel::Combat_Zumbrel::kHitEvent);
    c->AddTransition("Idle", "Walk").When("isWalking");
    c->AddTransition("Idle", "Run").When("isRunning");
    c->AddTransition("Walk", "Idle").When("isWalking", engine::AnimatorConditionMode::IfNot);
    c->AddTransition("Walk", "Run").When("isRunning");
    c->AddTransition("Run", "Idle").When("isRunning", engine::AnimatorConditionMode::IfNot);
    c->AddAnyStateTransition("Jump").When("JumpInWalking");
    c->AddAnyStateTransition("Jump").When("JumpInAir");
    c->AddTransition("Jump", "Idle").ExitTime(1);
    c->AddAnyStateTransition("Pushed").When("Push");
    c->AddAnyStateTransition("Climb").When("goLadder");
    c->AddTransition("Climb", "Idle").When("isLadder", engine::AnimatorConditionMode::IfNot);
    c->AddAnyStateTransition("Jump").When("LadderJumpFall");
    c->AddTransition("Pushed", "Idle").When("isPushed", engine::AnimatorConditionMode::IfNot);
    c->AddTransition("ForwardStandUp", "Idle").ExitTime(1);
    c->AddTransition("BackStandUp", "Idle").ExitTime(1);
    c->AddTransition("None", "Idle").ExitTime(1);
    c->AddAnyStateTransition("Keep").When("Keep");
    c->AddTransition("Keep", "Idle").ExitTime(1);
    c->AddAnyStateTransition("Attack").When("Attack");
    c->AddTransition("Attack", "Idle").ExitTime(1);
    return c;
}

// Built once: every character shares the graph (an animator only reads it), so a field of them
// keeps one copy in the cache instead of one each.
engine::AnimatorControllerPtr CharacterAnimator() {
    static const engine::AnimatorControllerPtr shared = BuildCharacterAnimator();
    return shared;
}

// What the real player and the bots share: root, tag, state, movement, characteristics, the
// animator, a ragdoll and a sound source.
zumbrel::Player_Zumbrel* AddParticipant(engine::GameObject* root, bool real) {
    root->tag = "Player";
    SetParticipantLayer(root, real);
    root->AddComponent<zumbrel::PlayerCharacteristic_Zumbrel>();
    root->AddComponent<zumbrel::PlayerState_Zumbrel>()->canMove = true;
    root->AddComponent<zumbrel::PlayerMovement_Zumbrel>();
    root->AddComponent<engine::Animator>()->SetController(CharacterAnimator());
    auto* source = root->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    auto* player = root->AddComponent<zumbrel::Player_Zumbrel>();
    player->thisRealPlayer = real;
    player->spwanPosition = root->transform()->GetPosition();
    // The ragdoll's bodies sit below its own object, apart from the root's own body or controller.
    engine::GameObject* rigObject = root->world().CreateGameObject("Ragdoll", root->transform());
    rigObject->AddComponent<zumbrel::RagdollHelper>()->_player = player;
    auto* combat = root->AddComponent<zumbrel::Combat_Zumbrel>();
    combat->player = player;
    combat->_whooshClip = engine::ClipGenerator::Chirp("Whoosh", 900, 250, 0.18f, 0.25f);
    player->combat = combat;
    return player;
}

// The carried creature rides over the head between the raised hands; hand-held items hang on the
// right hand, apart from it, so emptying the one never touches the other.
void AddHands(zumbrel::Player_Zumbrel* player, foundation::CharacterFigure* figure) {
    player->gameObject()->AddComponent<zumbrel::Carry>()->_handPoint = figure->holdPoint;
    // On the shoulder's pivot (unscaled) where the hand is, so the item swings with the arm.
    engine::Transform* shoulder = figure->rightShoulder.Get();
    engine::MeshRenderer* rightHand = figure->Part(foundation::FigurePart::RightHand);
    engine::GameObject* hand = player->world().CreateGameObject("Item Hand", shoulder ? shoulder : player->transform());
    if (shoulder && rightHand) hand->transform()->SetLocalPosition(rightHand->transform()->GetLocalPosition());
    player->hand = hand->transform();
}

}  // namespace

ZumbrelPlayerRig BuildZumbrelRealPlayer(engine::World& world, const ZumbrelPlayerSettings& s) {
    world.BeginBuild();
    ZumbrelPlayerRig rig;
    rig.root = world.CreateGameObject("Player");
    rig.root->transform()->SetPosition(s.position);
    rig.root->transform()->SetEulerAngles({0, s.yawDegrees, 0});

    rig.capsule = rig.root->AddComponent<engine::CharacterController>();
    rig.capsule->SetHeight(s.capsuleHeight);
    rig.capsule->SetRadius(s.capsuleRadius);
    rig.capsule->SetCenter({0, s.capsuleHeight * 0.5f, 0});

    rig.figure = BuildCharacterFigure(rig.root, RealPlayerLook());
    rig.input = rig.root->AddComponent<zumbrel::InputsManager_Zumbrel>();
    rig.input->thisRealPlayer = true;
    rig.player = AddParticipant(rig.root, true);
    AddHands(rig.player, rig.figure);

    engine::GameObject* pivot = world.CreateGameObject("PlayerCenter", rig.root->transform());
    pivot->transform()->SetLocalPosition({0, s.pivotHeight, 0});
    rig.pivot = pivot->transform();

    rig.controller = rig.root->AddComponent<zumbrel::PlayerController_Zumbrel>();
    rig.controller->defaultJumpCount = s.jumpCount;
    rig.controller->_maxGravity = kMaxFallSpeed;
    // The ground sphere (radius less 0.05) reaches kGroundReach below the feet.
    rig.controller->_grondYOffset = -(s.capsuleRadius - 0.05f - kGroundReach);
    rig.controller->_playerCenter = rig.pivot;
    rig.controller->_yRotation = s.yawDegrees;
    rig.controller->_audioSource = rig.root->GetComponent<engine::AudioSource>();
    rig.controller->_jumpUpClip = engine::ClipGenerator::Chirp("JumpUp", 380, 760, 0.12f, 0.3f);
    if (engine::GameObject* camera = world.FindWithTag("MainCamera")) rig.controller->_camera = camera->transform();

    auto* steps = rig.root->AddComponent<zumbrel::Footsteps_Zumbrel>();
    steps->walkStepDelay = kWalkStepSeconds;
    steps->_defaultClips = {engine::ClipGenerator::NoiseBurst("Step1", 0.05f, 1, 0.2f),
                            engine::ClipGenerator::NoiseBurst("Step2", 0.05f, 2, 0.2f)};
    world.EndBuild();
    return rig;
}

zumbrel::Player_Zumbrel* BuildZumbrelBot(engine::World& world, engine::Vector3 position, int lookIndex) {
    world.BeginBuild();
    engine::GameObject* root = world.CreateGameObject("Bot");
    root->transform()->SetPosition(position);
    auto* body = root->AddComponent<engine::Rigidbody>();
    body->SetIsKinematic(true);
    auto* capsule = root->AddComponent<engine::CapsuleCollider>();
    capsule->SetHeight(1.8f);
    capsule->SetRadius(0.4f);
    capsule->SetCenter({0, 0.9f, 0});
    foundation::CharacterFigure* figure = BuildCharacterFigure(root, BotLook(lookIndex));
    zumbrel::Player_Zumbrel* player = AddParticipant(root, false);
    AddHands(player, figure);
    player->_nicknameView = ui::MakeNicknameLabel(root, kNicknameHeight);
    // The bot's own bat, shown while it swings.
    auto* holder = root->AddComponent<zumbrel::CombatNPC_Holder>();
    holder->_player = player;
    engine::GameObject* bat = BuildBatModel(world, player->hand.Get());
    bat->SetActive(false);
    holder->_weapon = bat;
    // It walks by its navigation agent; its brain decides where.
    auto* agent = root->AddComponent<engine::NavMeshAgent>();
    agent->speed = kBotSpeed;
    agent->acceleration = kBotAcceleration;
    agent->angularSpeed = kBotTurnSpeed;
    agent->stoppingDistance = kBotStoppingDistance;
    agent->radius = 0.4f;
    agent->height = 1.8f;
    // Its ground sphere (the agent's radius less 0.05) reaches kBotGroundReach below the feet.
    root->AddComponent<zumbrel::NPCController_Zumbrel>()->_grondYOffset = -(agent->radius - 0.05f - kBotGroundReach);
    world.EndBuild();
    return player;
}

ZumbrelCameraRig BuildZumbrelCamera(engine::World& world, const ZumbrelPlayerRig& player) {
    world.BeginBuild();
    ZumbrelCameraRig rig;
    engine::GameObject* go = world.CreateGameObject("FollowCamera");
    rig.follow = go->AddComponent<engine::FollowCamera>();
    rig.follow->follow = player.pivot;
    rig.follow->cameraDistance = kCameraDistance;
    rig.follow->SetPriority(kCameraPriority);
    // Walking home backwards into the base still shows the player, not the wall behind him.
    rig.follow->avoidObstacles = true;
    rig.distance = go->AddComponent<zumbrel::CameraDistanceController_Zumbrel>();
    rig.distance->virtualCamera = rig.follow;
    rig.distance->_inputsManager = player.input;
    rig.distance->defaultZoom = kCameraDistance;
    world.EndBuild();
    return rig;
}

}  // namespace scenes::prefabs
