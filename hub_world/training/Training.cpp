/*
 * Shows the guide line until the first step is recorded. Start lets only the hub scene through,
 * SetTraining stops if the step is already saved, and trainingStart then lets Update rewrite both
 * line ends every frame, so the line follows the guide's object.
 */
#include "hub_world/training/Training.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/LineRenderer.h"
#include "foundation/kit/SceneIndex.h"
#include "foundation/save/YG2.h"

namespace hub {

void Training::Start() {
    if (world().activeSceneIndex() == scenes::ToInt(scenes::SceneIndex::Hub)) SetTraining();
}

void Training::SetTraining() {
    if (YG::YG2::saves.playerData.boxDestroy) return;
    trainingStart = true;
    engine::Log::Info("Начало обучения: 1", this);
    targetId = 0;
    ShowLine(true);
}

void Training::CompleteTraining1() {
    // The flag goes into the record before SaveProgress so that the save can include it; from then
    // on SetTraining returns early.
    YG::YG2::saves.playerData.boxDestroy = true;
    YG::YG2::SaveProgress();
    trainingStart = false;
    ShowLine(false);
}

void Training::Update() {
    if (!trainingStart) return;
    engine::LineRenderer* line = lineRenderer.Get();
    // A target index the list lacks draws nothing rather than reading past it.
    if (!line || targetId < 0 || targetId >= int(targetPoint.size())) return;
    const engine::Vector3 raise{0, kLineRaise, 0};
    line->SetPositionCount(2);
    line->SetPosition(0, transform()->GetPosition() + raise);
    line->SetPosition(1, targetPoint[size_t(targetId)] + raise);
}

void Training::ShowLine(bool state) {
    if (engine::LineRenderer* line = lineRenderer.Get()) line->SetEnabled(state);
}

}  // namespace hub
