// The crowd that moves agents over a NavMeshData: path planning, steering along the route and
// avoidance of the other agents. NavMeshSystem owns one per baked mesh; agents are addressed by
// the slot index Add returns.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Math.h"

namespace engine {

class NavMeshData;

struct NavCrowdAgentParams {
    float radius = 0.5f;           // metres
    float height = 2.0f;           // metres
    float maxSpeed = 3.5f;         // metres per second
    float maxAcceleration = 8.0f;  // metres per second squared
    int avoidanceQuality = 4;      // 0 ignores other agents; 1 (low) to 4 (high) steers around them
    bool operator==(const NavCrowdAgentParams&) const = default;
};

// Where an agent's move request stands.
enum class NavCrowdTarget { None, Pending, Valid, Failed, Velocity };

class NavCrowd {
public:
    NavCrowd();
    ~NavCrowd();
    NavCrowd(const NavCrowd&) = delete;
    NavCrowd& operator=(const NavCrowd&) = delete;

    // Makes an empty crowd on `data`'s mesh; false when there is no mesh.
    bool Init(NavMeshData& data, int maxAgents, float maxAgentRadius);
    void Clear();
    bool ready() const noexcept;

    // Adds an agent at a point on the mesh; the slot, or -1 when the crowd is full.
    int Add(const Vector3& position, const NavCrowdAgentParams& params);
    void Remove(int slot);
    void SetParams(int slot, const NavCrowdAgentParams& params);
    // Starts planning a route to `position` on polygon `polyRef`.
    bool RequestMove(int slot, uint32_t polyRef, const Vector3& position);
    // Drives the agent at a fixed velocity along its current corridor, with avoidance.
    bool RequestVelocity(int slot, const Vector3& velocity);
    // Slides the agent over the mesh to `position`, keeping its route. False (the agent may have
    // moved part of the way) when it cannot get within `tolerance` metres that way.
    bool Nudge(int slot, const Vector3& position, float tolerance);
    // Drops the route; the agent slows down to a stop.
    void ResetMove(int slot);
    // Advances every agent by `dt` seconds.
    void Update(float dt);

    // ---- per agent -------------------------------------------------------------------------------
    bool OnMesh(int slot) const;
    Vector3 Position(int slot) const;
    Vector3 Velocity(int slot) const;
    Vector3 DesiredVelocity(int slot) const;
    NavCrowdTarget Target(int slot) const;
    // Whether the planned route stops short of the requested point.
    bool Partial(int slot) const;
    // The end of the agent's planned corridor.
    Vector3 CorridorEnd(int slot) const;
    // Metres to the corridor's end along the next corners, or -1 when the end is not among them.
    float VisibleDistanceToEnd(int slot) const;
    // Metres to the corridor's end along the whole route (slower: walks every polygon).
    float CorridorLength(int slot) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
