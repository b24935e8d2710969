// CloudSystem: the hub's sky. At start it makes 40 clouds from its templates inside the start box,
// each drifting at its own speed; a cloud past the far line takes a new speed and a random place in
// the respawn box (the bounds of the system's own mesh), so the sky never empties and no cloud is
// made or destroyed after the start.
#pragma once

#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace engine {
class Renderer;
}

namespace hub {

class Cloud;

class CloudSystem final : public engine::Behaviour {
public:
    static constexpr int CLOUD_COUNT = 40;
    static constexpr float MIN_SPEED = 5;
    static constexpr float MAX_SPEED = 10;

    // The scene's instance, set when its object is created.
    inline static engine::Ref<CloudSystem> instance;

    engine::Bounds _meshBounds;                 // the respawn box (the own mesh's world bounds)
    engine::Ref<engine::Renderer> _startBounds;  // its world bounds are the start box
    std::vector<engine::Prefab> _clouds;         // the cloud shapes to pick from

    void Awake() override { instance = this; }
    void OnDestroy() override;
    void Start() override;

    // A uniformly random point of the respawn box (the origin without a system).
    static engine::Vector3 GetRandomPosition();
    engine::Vector3 _GetRandomPosition() const;
    engine::Vector3 GetStartRandomPoisition() const;  // the game's spelling

    const std::vector<engine::Ref<Cloud>>& clouds() const { return made_; }

private:
    std::vector<engine::Ref<Cloud>> made_;
};

// An empty marker for the clouds' far line.
class CloudEndTrigger final : public engine::Behaviour {};

}  // namespace hub
