// Cloud: one cloud of the hub's sky. It turns a quarter to the left at start, then drifts along its
// own `moveDirection`; past the line x = -350 it takes a new speed and a new place from the cloud
// system.
#pragma once

#include "engine/core/Bounds.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace hub {

class Cloud final : public engine::Behaviour {
public:
    static constexpr float END_X = -350;

    float moveSpeed = 5;                        // units per second
    engine::Vector3 moveDirection{0, 0, 1};     // in the cloud's own axes
    engine::Bounds meshBounds;                  // its mesh's world bounds at start

    void Start() override;
    void Update() override;

    void Move(float deltaTime);
    void ChangePosition();
};

}  // namespace hub
