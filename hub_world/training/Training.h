// Training: the hub's guide to the first training step. Until the training mob is beaten
// (`boxDestroy` in the record) a line runs from the guide's object to the current training target,
// both ends half a metre over the ground; the mob's death calls CompleteTraining1, which keeps the
// step in the record and takes the line away. The guide starts only in the hub.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "hub_character/Neighbours.h"

namespace engine {
class LineRenderer;
}

namespace hub {

class Training final : public engine::Behaviour, public ITraining {
public:
    static constexpr float kLineRaise = 0.5f;  // metres over both ends

    // The scene's guide, set when its object is created.
    inline static engine::Ref<Training> instance;

    bool trainingStart = false;
    std::vector<engine::Vector3> targetPoint;  // the training targets, in order
    int targetId = 0;                          // the target in use
    engine::Ref<engine::LineRenderer> lineRenderer;

    // Starts the guide unless the first step is done.
    void SetTraining();
    void CompleteTraining1() override;

    void Awake() override { instance = this; }
    void Start() override;
    void Update() override;

private:
    void ShowLine(bool state);
};

}  // namespace hub
