/*
 * Turns the entries of a course layout into game objects, one call of BuildCoursePiece per entry.
 * Each call picks a case by the piece's kind, makes boxes, triggers and models for it, and hangs
 * the hub component on them that gives the piece its behaviour. Longer pieces have their own
 * builders here, and lifts, sliders and waypoint platforms share BuildMovingPlatform. What the
 * scene needs afterwards is gathered in the CoursePieces passed along: the checkpoints, the spawn
 * area and a count of moving pieces. That struct only adds up over the calls, so one fresh
 * instance belongs to one course.
 */
#include "scenes/SceneKit.h"
#include "scenes/CoursePieces.h"

#include <memory>

#include "engine/animation/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "hub_world/courses/Checkpoint.h"
#include "hub_world/courses/FinishMission.h"
#include "hub_world/courses/Flag.h"
#include "hub_world/courses/StartMission.h"
#include "hub_world/hazards/CourseHazards.h"
#include "hub_world/hazards/DisappearingPlatform.h"
#include "hub_world/props/MovingProps.h"
#include "hub_world/props/PlatformPhysics.h"
#include "hub_world/props/PlatformPhysicsModern.h"
#include "scenes/prefabs/HubPlayer.h"

namespace scenes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using hub::PieceKind;

// ---- values of the pieces -------------------------------------------------------------------------
const Color kFloorColor{0.78f, 0.78f, 0.82f, 1};
const Color kSpawnColor{0.4f, 0.6f, 0.9f, 1};
const Color kStartColor{0.3f, 0.85f, 0.4f, 1};
const Color kFinishColor{0.95f, 0.85f, 0.2f, 1};
const Color kTileColor{0.95f, 0.6f, 0.2f, 1};
const Color kPushColor{0.9f, 0.3f, 0.6f, 1};
const Color kPlatformColor{0.35f, 0.55f, 0.95f, 1};
const Color kMoverColor{0.85f, 0.25f, 0.25f, 1};
const Color kLavaColor{1.0f, 0.35f, 0.05f, 1};
const Color kMudColor{0.45f, 0.3f, 0.15f, 1};
const Color kBoostColor{0.2f, 0.9f, 0.95f, 1};
const Color kWaterColor{0.15f, 0.45f, 0.85f, 0.7f};
const Color kFlagColor{0.9f, 0.15f, 0.15f, 1};
const Color kGreenFlag{0.2f, 0.85f, 0.3f, 1};
const Color kPoleColor{0.9f, 0.9f, 0.9f, 1};
constexpr float kZoneHeight = 0.6f;   // speed zones and lava reach this far over their floor
constexpr float kRiderZone = 1.6f;    // height of a platform's rider zone over its top
constexpr float kStartColumn = 9;     // height of the start's trigger over its pad

// A colour given in the layout wins over the default of the piece's kind; a transparent or black
// one still counts as given.
Color Or(const hub::CoursePiece& piece, const Color& fallback) { return piece.color.value_or(fallback); }

// A solid box of the ground layer drawn in its own colour.
GameObject* Block(engine::World& world, const char* name, const Vector3& centre, const Vector3& size, const Color& color,
                  engine::Transform* parent = nullptr) {
    return SolidBlock(world, name, centre, size, color, prefabs::kHubGroundLayer, parent);
}

// A model without collider.
engine::MeshRenderer* Model(engine::World& world, const char* name, engine::Transform* parent, engine::PrimitiveType type,
                            const Vector3& localPosition, const Vector3& scale, const Color& color) {
    // Position and scale are relative to the parent, so a model under a scaled object would be
    // stretched with it. For a cylinder the y scale is half the height wanted, since the callers
    // count on a mesh two units tall.
    GameObject* go = world.CreateGameObject(name, parent);
    go->transform()->SetLocalPosition(localPosition);
    go->transform()->SetLocalScale(scale);
    auto* mesh = go->AddComponent<engine::MeshRenderer>();
    mesh->primitive = type;
    mesh->material().color = color;
    return mesh;
}

// One material serves the flags of all checkpoints. It is made on the first call and kept until
// the program ends, across scene changes, so altering its colour later would recolour each flag
// that wears it.
std::shared_ptr<engine::Material> GreenFlag() {
    static const std::shared_ptr<engine::Material> green = [] {
        auto m = std::make_shared<engine::Material>("GreenFlag");
        m->color = kGreenFlag;
        return m;
    }();
    return green;
}

// The trigger object is the root and carries both Flag and Checkpoint; pole, circle, cloth and
// confetti hang under it and are handed to Flag as pointers.
void BuildCheckpoint(engine::World& world, const hub::CoursePiece& piece, CoursePieces& out) {
    // A height of 1.5 m or less is taken as a flat marker and replaced by 3 m, so a piece 0.2 m
    // high still catches a player in mid-jump. The piece's position is the foot of the gate, hence
    // the lift by half the height.
    const Vector3 size = piece.size.y > 1.5f ? piece.size : Vector3{piece.size.x, 3, piece.size.z};
    GameObject* go = TriggerBlock(world, "Checkpoint", piece.at + Vector3{0, size.y * 0.5f, 0}, size);
    go->transform()->SetEulerAngles({0, piece.yaw, 0});
    // The flag stands at the lane's side; its body faces across the lane until reached.
    GameObject* pole = world.CreateGameObject("FlagPole", go->transform());
    // From the trigger's centre, this goes 0.4 m past the side and down to the foot. A gate 6 m
    // wide and 3 m high puts the pole at x 3.4, y -1.5.
    pole->transform()->SetLocalPosition({size.x * 0.5f + 0.4f, -size.y * 0.5f, 0});
    Model(world, "Pole", pole->transform(), engine::PrimitiveType::Cylinder, {0, 1.5f, 0}, {0.12f, 1.5f, 0.12f}, kPoleColor);
    engine::MeshRenderer* circle =
        Model(world, "Circle", pole->transform(), engine::PrimitiveType::Cylinder, {0, 0.02f, 0}, {1.4f, 0.02f, 1.4f}, kFlagColor);
    GameObject* body = world.CreateGameObject("Body", pole->transform());
    body->transform()->SetLocalPosition({0, 2.5f, 0});
    body->transform()->SetEulerAngles({0, piece.yaw + 90, 0});
    // The cloth is 1 m long and centred 0.55 m out, so it runs from 0.05 to 1.05 m along the
    // body's z axis. Its inner edge stays at the pole, and turning the body swings the cloth round
    // it.
    engine::MeshRenderer* cloth =
        Model(world, "Flag", body->transform(), engine::PrimitiveType::Cube, {0, 0, 0.55f}, {0.05f, 0.7f, 1.0f}, kFlagColor);
    auto* confetti = world.CreateGameObject("Confetti", pole->transform())->AddComponent<engine::ParticleSystem>();
    confetti->transform()->SetLocalPosition({0, 3, 0});
    // With no start on awake, no loop and no steady rate, nothing is emitted until the system is
    // played; then one burst of 40 particles comes at time zero.
    confetti->playOnAwake = false;
    confetti->loop = false;
    confetti->duration = 0.5f;
    confetti->rateOverTime = 0;
    confetti->bursts.push_back({0, 40});
    confetti->startLifetime = {1, 1.5f};
    confetti->startSpeed = {3, 6};
    confetti->startSize = {0.12f, 0.2f};
    confetti->gravityModifier = 0.6f;
    confetti->startColor = {1, 0.85f, 0.2f, 1};

    auto* flag = go->AddComponent<hub::Flag>();
    // The body was set to yaw + 90 above, so the target lies a quarter turn away: for a yaw of 30
    // the flag starts at 120 and aims for 30.
    flag->targetAngel = piece.yaw;
    flag->_body = body->transform();
    flag->flag = cloth;
    flag->_circle = circle;
    flag->_greenFlag = GreenFlag();
    flag->_confeti = confetti;
    auto* checkpoint = go->AddComponent<hub::Checkpoint>();
    checkpoint->checkpointId = piece.id;
    // The order of these calls becomes the order of the list, which the scene copies into the
    // checkpoint manager. The pointer is borrowed, as the world owns the object.
    out.checkpoints.push_back(checkpoint);
}

// The same height rule as for checkpoints, but with 4 m as the replacement. The arch is only
// drawn: its posts and beam have no colliders, and the trigger between them does the work.
void BuildFinish(engine::World& world, const hub::CoursePiece& piece) {
    const Vector3 size = piece.size.y > 1.5f ? piece.size : Vector3{piece.size.x, 4, piece.size.z};
    GameObject* go = TriggerBlock(world, "FinishMission", piece.at + Vector3{0, size.y * 0.5f, 0}, size);
    go->transform()->SetEulerAngles({0, piece.yaw, 0});
    go->AddComponent<hub::FinishMission>();
    // Posts stand 0.3 m outside the trigger. For a width of 6 m, half is 3.3, each post covers
    // 3.05 to 3.55, and the beam's 7.1 m reaches exactly to the outer faces. The beam's centre
    // sits level with the post tops.
    const float half = size.x * 0.5f + 0.3f;
    for (float side : {-1.0f, 1.0f})
        Model(world, "Post", go->transform(), engine::PrimitiveType::Cube, {side * half, 0.25f, 0}, {0.5f, size.y + 0.5f, 0.5f},
              Or(piece, kFinishColor));
    Model(world, "Beam", go->transform(), engine::PrimitiveType::Cube, {0, size.y * 0.5f + 0.5f, 0}, {2 * half + 0.5f, 0.6f, 0.6f},
          Or(piece, kFinishColor));
}

// The piece's position is the pivot at the top, not the hammer. Arm, axle and hammer are its
// children, so they follow when the pivot turns.
void BuildPendulum(engine::World& world, const hub::CoursePiece& piece, CoursePieces& out) {
    GameObject* pivot = world.CreateGameObject("Pendulum");
    pivot->transform()->SetPosition(piece.at);
    auto* swing = pivot->AddComponent<hub::Mint>();
    swing->speed = piece.speed;
    // For a length of 4 the arm is centred at -2 with a y scale of 2, so it hangs from the pivot
    // down to -4, where the hammer's centre is.
    Model(world, "Arm", pivot->transform(), engine::PrimitiveType::Cylinder, {0, -piece.length * 0.5f, 0},
          {0.15f, piece.length * 0.5f, 0.15f}, kPoleColor);
    Model(world, "Axle", pivot->transform(), engine::PrimitiveType::Cube, {0, 0, 0}, {0.4f, 0.4f, 1.2f}, kPoleColor);
    GameObject* bob = TriggerBlock(world, "Hammer", piece.at - Vector3{0, piece.length, 0}, piece.size, 0, pivot->transform());
    Model(world, "HammerModel", bob->transform(), engine::PrimitiveType::Cube, {0, 0, 0}, piece.size, Or(piece, kPushColor));
    bob->AddComponent<hub::Push>()->force = piece.force;
    ++out.moving;
}

}  // namespace

// The caller adds the component that moves the platform. The body is kinematic, so gravity and
// collisions do not shift it. The root keeps its unit scale because the sizes below are all given
// in metres.
GameObject* BuildMovingPlatform(engine::World& world, const char* name, const Vector3& at, const Vector3& size,
                                const Color& color) {
    GameObject* go = world.CreateGameObject(name);
    go->transform()->SetPosition(at);
    go->layer = prefabs::kHubGroundLayer;
    go->AddComponent<engine::BoxCollider>()->SetSize(size);
    go->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    Model(world, "Model", go->transform(), engine::PrimitiveType::Cube, {0, 0, 0}, size, color);
    GameObject* zone = world.CreateGameObject("RiderZone", go->transform());
    // The zone starts at the top face. A platform 0.4 m thick has its top at 0.2, so the zone is
    // centred at 1.0 and covers 0.2 to 1.8.
    zone->transform()->SetLocalPosition({0, size.y * 0.5f + kRiderZone * 0.5f, 0});
    auto* box = zone->AddComponent<engine::BoxCollider>();
    // Drawn in by 0.1 m on each side, so a player who only brushes the edge is not taken for a
    // rider. Width and depth must therefore exceed 0.2 m.
    box->SetSize({size.x - 0.2f, kRiderZone, size.z - 0.2f});
    box->SetIsTrigger(true);
    return go;
}

// The meaning of the piece's position depends on its kind. Floors, ramps, tiles, push pads,
// blocks, lava and the kill and water volumes take it as their centre; start, checkpoint, finish,
// mud and boost take it as their foot; a pendulum takes it as its pivot; a waypoint platform
// ignores it. A kind without a case here builds nothing.
void BuildCoursePiece(engine::World& world, const hub::CoursePiece& piece, CoursePieces& out) {
    const Vector3 top = piece.at + Vector3{0, piece.size.y * 0.5f, 0};  // the middle of the top face
    switch (piece.kind) {
        case PieceKind::Floor: Block(world, "Floor", piece.at, piece.size, Or(piece, kFloorColor)); break;
        case PieceKind::Ramp:
            Block(world, "Ramp", piece.at, piece.size, Or(piece, kFloorColor))->transform()->SetEulerAngles({piece.tilt, piece.yaw, 0});
            break;
        case PieceKind::Spawn: {
            Block(world, "SpawnFloor", piece.at, piece.size, Or(piece, kFloorColor));
            GameObject* area = world.CreateGameObject("SpawnArea");
            area->transform()->SetPosition(top + Vector3{0, 0.01f, 0});
            // The marker leaves half a metre free on each side and is at most 4 m wide: a floor of
            // 10 by 4 gets one of 4 by 3. The floor must be over 1 m both ways for the scale to
            // stay positive.
            area->transform()->SetLocalScale({std::min(4.0f, piece.size.x - 1), 0.02f, std::min(4.0f, piece.size.z - 1)});
            auto* mesh = area->AddComponent<engine::MeshRenderer>();
            mesh->material().color = kSpawnColor;
            // A later spawn piece would replace this one, while the scene puts the player on the
            // first, so a layout should hold just one.
            out.spawnArea = mesh;
            break;
        }
        case PieceKind::Start: {
            // The start counts the whole column over the pad: a rider still in the hop of its
            // vehicle's switch (5 m on the bicycle) crosses a pad close ahead high in the air.
            GameObject* pad = TriggerBlock(world, "StartMission", piece.at + Vector3{0, kStartColumn * 0.5f, 0},
                                      {piece.size.x, kStartColumn, piece.size.z});
            pad->AddComponent<hub::StartMission>();
            // The pad's object is centred 4.5 m up, so the model is moved back down to 0.01 m
            // above the foot, where its upper side shows over the floor.
            Model(world, "StartPad", pad->transform(), engine::PrimitiveType::Cube, {0, 0.01f - kStartColumn * 0.5f, 0},
                  {piece.size.x, 0.04f, piece.size.z}, Or(piece, kStartColor));
            break;
        }
        case PieceKind::Checkpoint: BuildCheckpoint(world, piece, out); break;
        case PieceKind::Finish: BuildFinish(world, piece); break;
        case PieceKind::Kill: TriggerBlock(world, "KillTrigger", piece.at, piece.size)->AddComponent<hub::KillTrigger>(); break;
        case PieceKind::Water: {
            GameObject* water = TriggerBlock(world, "Water", piece.at, piece.size);
            water->AddComponent<hub::TeleportToSpawn>()->isWater = true;
            Model(world, "WaterSurface", water->transform(), engine::PrimitiveType::Cube, {0, piece.size.y * 0.5f - 0.05f, 0},
                  {piece.size.x, 0.1f, piece.size.z}, Or(piece, kWaterColor));
            break;
        }
        case PieceKind::Disappearing: {
            GameObject* tile = Block(world, "DisappearingTile", piece.at, piece.size, Or(piece, kTileColor));
            // Fetched before the second box is added; afterwards the tile has two BoxColliders and
            // the lookup could return the trigger instead of the solid one.
            auto* solid = tile->GetComponent<engine::BoxCollider>();
            auto* touch = tile->AddComponent<engine::BoxCollider>();
            touch->SetIsTrigger(true);
            // The box is measured in the tile's own scaled units, where 1 is the full tile, hence
            // the division by its height, which must not be zero. A tile 0.5 m high gets a size of
            // 2.2 and a centre of 0.6: in metres, from its underside at -0.25 to 0.85, which is
            // 0.6 above its top.
            touch->SetSize({1, 1 + kZoneHeight / piece.size.y, 1});
            touch->SetCenter({0, 0.5f * kZoneHeight / piece.size.y, 0});
            auto* platform = tile->AddComponent<hub::DisappearingPlatform>();
            platform->platformCollider = solid;
            break;
        }
        case PieceKind::Push: {
            GameObject* pad = TriggerBlock(world, "PushPad", piece.at, piece.size);
            pad->AddComponent<hub::Push>()->force = piece.force;
            Model(world, "PushModel", pad->transform(), engine::PrimitiveType::Cylinder, {0, 0, 0},
                  {piece.size.x, piece.size.y * 0.5f, piece.size.z}, Or(piece, kPushColor));
            break;
        }
        case PieceKind::Lift:
        case PieceKind::Slider: {
            GameObject* go = BuildMovingPlatform(world, piece.kind == PieceKind::Lift ? "Lift" : "SlidingPlatform", piece.at,
                                                 piece.size, Or(piece, kPlatformColor));
            auto* platform = go->AddComponent<hub::PlatformPhysics>();
            platform->travelTime = piece.time;
            // A lift is given heights only, so the x and z of its end point are not read; a slider
            // takes both points whole.
            if (piece.kind == PieceKind::Lift) {
                platform->startPointY = piece.at.y;
                platform->endPointY = piece.to.y;
            } else {
                platform->startPoint = piece.at;
                platform->endPoint = piece.to;
            }
            ++out.moving;
            break;
        }
        case PieceKind::Waypoints: {
            // The platform is built at its first waypoint, so the list must hold at least one
            // point: front() on an empty vector is undefined.
            GameObject* go = BuildMovingPlatform(world, "WaypointPlatform", piece.points.front(), piece.size, Or(piece, kPlatformColor));
            auto* platform = go->AddComponent<hub::PlatformPhysicsModern>();
            platform->waypoints = piece.points;
            platform->travelTime = piece.time;
            ++out.moving;
            break;
        }
        case PieceKind::Mover: {
            GameObject* block = Block(world, "SlidingBlock", piece.at, piece.size, Or(piece, kMoverColor));
            block->transform()->SetEulerAngles({0, piece.yaw, 0});
            auto* mover = block->AddComponent<hub::MoveForwardBack>();
            mover->moveDistance = piece.distance;
            mover->moveSpeed = piece.speed;
            ++out.moving;
            break;
        }
        case PieceKind::Pendulum: BuildPendulum(world, piece, out); break;
        case PieceKind::Lava: {
            Block(world, "LavaFloor", piece.at, piece.size, Or(piece, kLavaColor));
            // The solid block carries the player while this trigger lies on its top face. A block
            // 0.5 m thick at height 0 has its top at 0.25, and the zone covers 0.25 to 0.85.
            TriggerBlock(world, "Lava", top + Vector3{0, kZoneHeight * 0.5f, 0}, {piece.size.x, kZoneHeight, piece.size.z})
                ->AddComponent<hub::Lava>();
            break;
        }
        case PieceKind::Mud:
        case PieceKind::Boost: {
            // Unlike lava, these zones make no floor of their own and must be laid on one. The
            // piece's height is not read; only its width and depth count.
            const bool mud = piece.kind == PieceKind::Mud;
            GameObject* zone = TriggerBlock(world, mud ? "Mud" : "Boost", piece.at + Vector3{0, kZoneHeight * 0.5f, 0},
                                       {piece.size.x, kZoneHeight, piece.size.z});
            if (mud) {
                auto* slow = zone->AddComponent<hub::ChangeSpeed>();
                // Only mud takes its factor from the layout; a boost zone keeps the default values
                // of SetSpeed.
                slow->multiple = piece.multiple;
                slow->positive = false;
            } else {
                zone->AddComponent<hub::SetSpeed>();
            }
            Model(world, "ZoneSurface", zone->transform(), engine::PrimitiveType::Cube, {0, -kZoneHeight * 0.5f + 0.02f, 0},
                  {piece.size.x, 0.04f, piece.size.z}, Or(piece, mud ? kMudColor : kBoostColor));
            break;
        }
    }
}

}  // namespace scenes
