/*
 * Sets the follow camera's distance from two sides: Update eases it by scroll input, and the
 * SmoothZoom routine moves it over a fixed time. Both write through SetDistance and share
 * blockZoom, which holds back ordinary scrolling during the routine, and saveZoom, which scrolling
 * writes and smooth zooms use as their nearest limit.
 */
#include "foundation/participant/CameraDistanceController_Zumbrel.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/camera/FollowCamera.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "foundation/participant/InputsManager_Zumbrel.h"

namespace zumbrel {

namespace math = engine::math;

void CameraDistanceController_Zumbrel::Awake() {
    instance = this;
    input_ = &world().GetSystem<engine::Input>();
}

void CameraDistanceController_Zumbrel::Start() {
    saveZoom = defaultZoom;
    if (!virtualCamera) virtualCamera = world().FindObjectOfType<engine::FollowCamera>(true);
    if (!virtualCamera) engine::Log::Warning("[CameraDistanceController_Zumbrel] The scene holds no follow camera", this);
}

float CameraDistanceController_Zumbrel::CurrentDistance() const {
    const engine::FollowCamera* camera = virtualCamera.Get();
    return camera ? camera->cameraDistance : 0.0f;
}

void CameraDistanceController_Zumbrel::SetDistance(float distance) {
    if (engine::FollowCamera* camera = virtualCamera.Get()) camera->cameraDistance = distance;
}

void CameraDistanceController_Zumbrel::Update() {
    if (!virtualCamera) return;
    bool desktop = input_->isDesktop;
    bool clamped = _inputsManager && _inputsManager->screenClamped;
    // On desktop with the screen clamped, scrolling passes whatever canZoom and blockZoom say.
    if (!((canZoom && !blockZoom) || (desktop && clamped))) return;

    float scroll = input_->GetAxis(desktop ? engine::axes::MouseScrollWheel : engine::axes::ScrollWheel);
    if (std::fabs(scroll) <= 0.001f) return;

    float distance = CurrentDistance();
    // Positive scroll brings the camera nearer: from 8, a scroll of 0.1 at speed 5 gives a target
    // of 7.5.
    float target = math::Clamp(distance - scroll * zoomSpeed, minZoom, maxZoom);
    saveZoom = target;
    // Covers part of the way: at damping 50 a 0.01 s frame goes half of it, 8 to 7.75. From 0.02 s
    // on the factor is capped at 1, so the distance cannot overshoot.
    SetDistance(distance + (target - distance) * math::Clamp01(Time().deltaTime * zoomDamping));
}

// Routines stop with the object; a smooth zoom cut short must not keep the scroll blocked.
void CameraDistanceController_Zumbrel::OnDisable() {
    blockZoom = false;
    smoothZoomCoroutine = {};
}

void CameraDistanceController_Zumbrel::SmoothZoomTo(float targetZoom) {
    if (CameraDistanceController_Zumbrel* self = instance.Get()) self->_SmoothZoomTo(targetZoom);
}

void CameraDistanceController_Zumbrel::_SmoothZoomTo(float targetZoom) {
    engine::Log::Info(fmt::format("{} / {}", saveZoom, targetZoom), this);
    // With defaultZoom 8 and saveZoom 9, a target of 8.5 is ignored, 5 is raised to 9 and 12 is
    // cut to maxZoom 10.
    if (defaultZoom <= targetZoom && targetZoom <= saveZoom) return;
    if (targetZoom < saveZoom)
        targetZoom = saveZoom;
    else if (targetZoom > maxZoom)
        targetZoom = maxZoom;
    // Two routines running together would both write the distance each frame.
    if (smoothZoomCoroutine) StopCoroutine(smoothZoomCoroutine);
    smoothZoomCoroutine = StartCoroutine(SmoothZoom(targetZoom));
}

engine::Routine CameraDistanceController_Zumbrel::SmoothZoom(float targetZoom) {
    blockZoom = true;
    float from = CurrentDistance();
    float elapsed = 0;
    while (elapsed < smoothZoomDuration) {
        SetDistance(math::LerpUnclamped(from, targetZoom, elapsed / smoothZoomDuration));
        co_await engine::NextFrame();
        elapsed += Time().deltaTime;
    }
    // The loop's last write falls short of the target, so the exact value is set here.
    SetDistance(targetZoom);
    blockZoom = false;
    smoothZoomCoroutine = {};
}

}  // namespace zumbrel
