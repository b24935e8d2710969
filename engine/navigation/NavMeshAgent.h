// NavMeshAgent: moves its object over the navigation mesh towards a destination, steering around
// other agents. While enabled it stands on the mesh (it is placed on the nearest point when
// enabled, warped, or when a new mesh is baked); the world's NavMeshSystem moves it every frame
// after Update, on scaled frame time, and writes the object's position and heading.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/navigation/NavCrowd.h"
#include "engine/navigation/NavMeshPath.h"

namespace engine {

class NavMeshSystem;

enum class ObstacleAvoidanceType {
    NoObstacleAvoidance,  // walks through other agents
    LowQualityObstacleAvoidance,
    MedQualityObstacleAvoidance,
    GoodQualityObstacleAvoidance,
    HighQualityObstacleAvoidance,
};

class NavMeshAgent : public Behaviour {
public:
    ~NavMeshAgent() override;

    // ---- tuning (read every frame) ---------------------------------------------------------------
    float speed = 3.5f;           // metres per second at full pace
    float angularSpeed = 120.0f;  // degrees per second the heading turns towards the motion
    float acceleration = 8.0f;    // metres per second squared, speeding up and slowing down
    float stoppingDistance = 0.0f;  // metres from the destination at which the route ends
    // Slow down at `acceleration` ahead of the end so the agent comes to rest at the stopping
    // distance; when false it keeps full speed until the route ends, then slows down.
    bool autoBraking = true;
    float radius = 0.5f;      // metres other agents keep away
    float height = 2.0f;      // metres
    float baseOffset = 0.0f;  // metres from the mesh surface up to the object's position
    bool updatePosition = true;  // write the object's position each frame
    bool updateRotation = true;  // turn the object's heading towards the motion
    // Hold still on the current route (it is kept; clearing the flag walks on).
    bool isStopped = false;
    ObstacleAvoidanceType obstacleAvoidanceType = ObstacleAvoidanceType::HighQualityObstacleAvoidance;

    // ---- routes ----------------------------------------------------------------------------------
    // Starts a route to the mesh point nearest `target`. False (and the current route is kept)
    // when the agent is not on the mesh or no mesh lies near the target.
    bool SetDestination(const Vector3& target);
    // The mesh point of the last accepted destination.
    const Vector3& destination() const noexcept { return destination_; }
    // True from SetDestination until the route has been planned.
    bool pathPending() const noexcept { return route_ == Route::Pending; }
    // True while the agent follows a planned route; false once it ended (arrived, reset, warped).
    bool hasPath() const noexcept { return route_ == Route::Active; }
    // Of the last planned route: complete, partial (walks to the closest reachable point and keeps
    // looking for a way through) or invalid.
    NavMeshPathStatus pathStatus() const noexcept { return status_; }
    // Metres left along the route: infinity while it is pending or after it failed (or its mesh
    // went away), the distance at which it ended once the agent arrived, 0 after ResetPath/Warp.
    float remainingDistance() const;
    // Drops the route; the agent slows to a stop.
    void ResetPath();

    // ---- placement -------------------------------------------------------------------------------
    // Moves the agent at once to the mesh point nearest `position` (searched within the placement
    // extents), dropping its route. False, leaving it where it was, when no mesh is near.
    bool Warp(const Vector3& position);
    bool isOnNavMesh() const;
    // Metres per second: the current motion, and the motion the route asks for.
    Vector3 velocity() const;
    Vector3 desiredVelocity() const;
    // Where the agent stands on the mesh, raised by baseOffset (the object's position when
    // updatePosition is set).
    Vector3 nextPosition() const;

    void OnEnable() override;
    void OnDisable() override;

    // ---- engine internals (NavMeshSystem) --------------------------------------------------------
    // Places the agent into the system's crowd from its object's position; off the mesh when no
    // mesh is near.
    void PlaceOnMesh();
    // Forgets the crowd slot after the crowd went away with its mesh.
    void DropFromCrowd();
    // Before the crowd's step: parameters, and a re-placement when the object was moved by others.
    void BeforeCrowdStep();
    // After the crowd's step: route state, then the object's position and heading.
    void AfterCrowdStep(float dt);

private:
    enum class Route { None, Pending, Active };

    NavCrowdAgentParams CrowdParams() const;
    // The mesh point nearest `point` within the placement extents.
    bool FindMeshPoint(const Vector3& point, uint32_t& polyRef, Vector3& onMesh) const;
    // The point on the mesh surface below an object position (baseOffset taken off).
    Vector3 Foot(const Vector3& objectPosition) const;
    // Takes a crowd slot at a mesh point and moves the object there.
    void Occupy(const Vector3& onMesh);
    void LeaveCrowd();
    bool PlaceAt(const Vector3& position, bool keepRoute);
    void EndRoute(float remaining);
    void UpdateRoute(float dt);
    void WriteTransform(float dt);
    void WarnOffMesh(const char* message);
    void Detach();

    NavMeshSystem* system_ = nullptr;  // while registered (enabled); the system outlives objects
    int slot_ = -1;                    // crowd slot, -1 when off the mesh
    Route route_ = Route::None;
    NavMeshPathStatus status_ = NavMeshPathStatus::PathComplete;
    Vector3 destination_{0.0f};
    float remaining_ = 0.0f;        // metres, when known
    bool remainingKnown_ = true;    // false while the route's end is beyond the next corners
    bool coasting_ = false;         // final stretch at full speed (autoBraking off)
    NavCrowdAgentParams pushed_;    // the parameters the crowd has
    uint64_t writtenVersion_ = 0;   // the transform's version after our last write
    Vector3 writtenPosition_{0.0f}; // the world position of that write
    bool offMeshWarned_ = false;
};

}  // namespace engine
