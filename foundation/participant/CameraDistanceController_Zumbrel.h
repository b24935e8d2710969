// The follow camera's distance in the creature scenes: the scroll input ("ScrollWheel" of the
// on-screen layer) zooms between `minZoom` and `maxZoom`, and scene events ask for a smooth
// zoom-out that never comes nearer than the distance the player chose.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class FollowCamera;
class Input;
}  // namespace engine

namespace zumbrel {

class InputsManager_Zumbrel;

class CameraDistanceController_Zumbrel : public engine::Behaviour {
public:
    // The scene's instance; empty before its object is created and after its scene is gone.
    inline static engine::Ref<CameraDistanceController_Zumbrel> instance;

    float zoomSpeed = 5;             // metres of distance per unit of scroll
    float minZoom = 2;               // nearest distance, metres
    float maxZoom = 10;              // farthest distance, metres
    float zoomDamping = 50;          // approach rate of the distance, per second
    float smoothZoomDuration = 0.5f; // seconds of a smooth zoom
    float defaultZoom = 8;           // lower edge of the band a smooth zoom leaves alone
    float saveZoom = 8;              // the distance the player's scrolling chose; defaultZoom at start
    bool canZoom = true;             // scrolling allowed
    bool blockZoom = false;          // a smooth zoom is running

    // The follow camera whose distance is set (the scene's first one when unset).
    engine::Ref<engine::FollowCamera> virtualCamera;
    engine::Ref<InputsManager_Zumbrel> _inputsManager;

    void SetCanZoomValue(bool value) { canZoom = value; }
    // A smooth zoom towards `targetZoom` through the scene's instance.
    static void SmoothZoomTo(float targetZoom);
    void _SmoothZoomTo(float targetZoom);

    // The camera's distance now (0 without a camera).
    float CurrentDistance() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    engine::Routine SmoothZoom(float targetZoom);
    void SetDistance(float distance);

    engine::Input* input_ = nullptr;
    engine::RoutineHandle smoothZoomCoroutine;
};

}  // namespace zumbrel
