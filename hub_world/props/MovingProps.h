// The hub's moving props: the Ferris wheel whose cabins stay upright, the pendulum, the object
// sliding forth and back, the tilt keeper and the rotator. Each moves its own object every frame
// and keeps no saved state. The motion formulas are free functions, so their curves can be checked
// without a scene.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace hub {

// The eased share of the way of MoveForwardBack at `progress` (0..1) with `smoothFactor` (0: linear,
// 1: smoothstep).
float EasedProgress(float progress, float smoothFactor);

class FerrisWheel final : public engine::Behaviour {
public:
    engine::Vector3 rotationAxis{0, 1, 0};
    float rotationSpeed = 20;  // degrees per second

    void Start() override;
    void Update() override;

private:
    std::vector<engine::Quaternion> initialRotations_;  // the cabins' world rotations, by child
};

// A pendulum swinging about the world z axis.
class Mint final : public engine::Behaviour {
public:
    float amplitude = 45;  // degrees
    float speed = 2;       // radians of phase per second
    float initialRotationZ = 0;

    void Start() override;
    void Update() override;
};

class MoveForwardBack final : public engine::Behaviour {
public:
    float moveDistance = 5;
    float moveSpeed = 2;  // units per second
    bool useLocalForward = true;
    float smoothFactor = 0.5f;
    engine::Vector3 startPosition{0, 0, 0};
    engine::Vector3 endPosition{0, 0, 0};
    float progress = 0;
    bool movingForward = true;

    void Start() override;
    void Update() override;

private:
    void ComputeEnd();
};

// Keeps only the turn about the vertical axis.
class FixedInitRotation final : public engine::Behaviour {
public:
    float initX = 0, initY = 0, initZ = 0;

    void Start() override;
    void Update() override;
};

class SmoothRotation final : public engine::Behaviour {
public:
    engine::Vector3 rotationAxis{0, 1, 0};
    float rotationSpeed = 50;  // times 10 degrees per second about the axis

    void Update() override;
};

}  // namespace hub
