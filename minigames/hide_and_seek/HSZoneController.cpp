/*
 * Runs the zone as a small timed state machine on its local scale. StartShrink arms one scaling
 * step, Update carries it out, waits out the interval and either calls StartShrink again or hands
 * over to HSCore for the last round. EndGame reuses the same scaling to grow back, told apart by
 * growingBack_, while ResetZone jumps straight to the starting scale. Start must have stored
 * initialSize before either of them runs.
 */
#include "minigames/hide_and_seek/HSZoneController.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "foundation/kit/MessageView.h"
#include "hub_character/Player.h"
#include "hub_character/PlayersManager.h"
#include "minigames/hide_and_seek/HSCore.h"
#include "minigames/hide_and_seek/NPC_HS.h"

namespace minigames {

namespace {
std::string Scale(const engine::Vector3& v) { return fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z); }

void ShowRenderer(const engine::Ref<engine::Renderer>& renderer, bool state) {
    if (engine::Renderer* r = renderer.Get()) r->gameObject()->SetActive(state);
}
}  // namespace

// Entries are absolute local scales, not factors on the current size: after 0.8 the second step
// ends at 0.6, not at 0.48.
std::vector<engine::Vector3> HSZoneController::DefaultShrinkSizes() {
    // x and y lie on the ground; z (height) is kept by every step.
    return {{0.8f, 0.8f, 1}, {0.6f, 0.6f, 1}, {0.4f, 0.4f, 1}};
}

void HSZoneController::Awake() {
    instance = this;
    ValidateShrinkSizes();
}

void HSZoneController::OnDestroy() {
    // Clears the shared reference only if it still points here, so a newer zone that has already
    // registered itself stays registered.
    if (instance.Get() == this) instance = {};
}

void HSZoneController::Start() { initialSize = transform()->GetLocalScale(); }

void HSZoneController::ValidateShrinkSizes() {
    if (shrinkSizes.empty()) {
        engine::Log::Warning("shrinkSizes пустой. Создаём значения по умолчанию.", this);
        shrinkSizes = DefaultShrinkSizes();
    } else {
        engine::Log::Info(fmt::format("Массив shrinkSizes загружен: {} элементов", shrinkSizes.size()), this);
    }
}

// Characters without an NPC_HS are skipped. A null area sends the bots back to choosing hiding
// points around themselves.
void HSZoneController::SetBotsArea(engine::Renderer* area) const {
    for (const engine::Ref<hub::Player>& p : hub::PlayersManager::GetAllPlayers())
        if (hub::Player* player = p.Get())
            if (NPC_HS* bot = player->GetComponent<NPC_HS>()) bot->sphereRenderer = area;
}

void HSZoneController::StartShrink() {
    const HSCore* game = HSCore::manager.Get();
    if (!game || !game->isStart) return;
    // Update tests the upper bound before it calls, so an index past the end comes from a direct
    // call; the last round then starts without any wait.
    if (currentShrinkIndex < 0 || currentShrinkIndex >= int(shrinkSizes.size())) {
        engine::Log::Error(fmt::format("StartShrink(): Некорректный индекс {}, длина массива: {}. Прерываем.",
                                       currentShrinkIndex, shrinkSizes.size()),
                           this);
        isWaitingForNextShrink = false;
        isShrinking = false;
        if (HSCore* g = HSCore::manager.Get()) g->StartLastRound();
        return;
    }
    ShowRenderer(zoneVisible, true);
    // Starts from the present scale, so a step that begins while the zone is still growing back
    // takes over without a visible jump.
    const engine::Vector3 current = transform()->GetLocalScale();
    const engine::Vector3& step = shrinkSizes[size_t(currentShrinkIndex)];
    targetSize = {step.x, step.y, current.z};
    startSize = current;
    isShrinking = true;
    growingBack_ = false;
    shrinkTimer = 0;
    // Moves on at the start of the step, so while a step runs the index already names the one
    // after it.
    ++currentShrinkIndex;
    engine::Log::Info(fmt::format("Сужение {}: {}", currentShrinkIndex - 1, Scale(targetSize)), this);
    SetBotsArea(zoneArea.Get());
    if (foundation::MessageView* warning = _zoneWarningText.Get())
        warning->StartCoroutine(warning->ShowTimer(WARNING_SECONDS));
}

void HSZoneController::Update() {
    if (isShrinking) {
        shrinkTimer += Time().deltaTime;
        // With a 2 s duration, 0.5 s gives t = 0.25, so a step from 1 to 0.8 stands at 0.95. A
        // duration of zero finishes the step in one frame.
        const float t = shrinkDuration > 0 ? std::clamp(shrinkTimer / shrinkDuration, 0.0f, 1.0f) : 1.0f;
        transform()->SetLocalScale(startSize + (targetSize - startSize) * t);
        if (t < 1) return;
        isShrinking = false;
        if (growingBack_) {
            // Back at the starting size: the next game's start asks for its first step.
            growingBack_ = false;
            return;
        }
        engine::Log::Info(fmt::format("Зона сужена до индекса {}: {}", currentShrinkIndex, Scale(targetSize)), this);
        isWaitingForNextShrink = true;
        // The wait counts from the end of a step. With three steps of 2 s and 15 s waits, steps
        // start at 0, 17 and 34 s and the last round at about 51 s.
        nextShrinkTime = Time().time + shrinkInterval;
    }
    if (isWaitingForNextShrink && Time().time >= nextShrinkTime) {
        if (currentShrinkIndex < int(shrinkSizes.size())) {
            StartShrink();
            isWaitingForNextShrink = false;
        } else {
            engine::Log::Info("Все сужения завершены. Запуск финального раунда.", this);
            // Cleared before the call, so the last round is requested once and not again on the
            // next frame.
            isWaitingForNextShrink = false;
            if (HSCore* game = HSCore::manager.Get()) game->StartLastRound();
        }
    }
}

void HSZoneController::EndGame() {
    targetSize = initialSize;
    currentShrinkIndex = 0;
    startSize = transform()->GetLocalScale();
    isShrinking = true;
    growingBack_ = true;
    // Without this a step still pending from the finished game would come due after the growth.
    isWaitingForNextShrink = false;
    shrinkTimer = 0;
    ShowRenderer(zoneVisible, false);
    SetBotsArea(nullptr);
}

void HSZoneController::ResetZone() {
    currentShrinkIndex = 0;
    transform()->SetLocalScale(initialSize);
    isWaitingForNextShrink = false;
    isShrinking = false;
    growingBack_ = false;
    ShowRenderer(zoneVisible, false);
    ValidateShrinkSizes();
}

}  // namespace minigames
