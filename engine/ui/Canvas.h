// Canvas: the root of a piece of interface. A screen-overlay canvas covers the window: the
// interface system sizes its box to the screen divided by the scale factor of its CanvasScaler
// and scales it back up, so its world space is screen pixels (origin bottom-left). A world-space
// canvas is placed by its Transform like any object (a label over a creature) and receives
// pointer events through its event camera.
//
// Draw order: overlay canvases draw over world-space ones; within each kind, higher
// `sortingOrder` draws on top (ties go by hierarchy order); within a canvas, later siblings draw
// on top of earlier ones and children on top of their parent. A canvas nested in another is part
// of it unless `overrideSorting` gives it its own place.
#pragma once

#include "engine/core/LiveList.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {

class Camera;

enum class RenderMode { ScreenSpaceOverlay, WorldSpace };

class Canvas : public UiBehaviour {
public:
    UiRole uiRole() const noexcept override { return UiRole::Canvas; }
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    bool overrideSorting = false;  // for a nested canvas: sort by its own order
    Ref<Camera> worldCamera;       // world-space event camera; none: the main camera

    // Canvas units to pixels (screen overlay; 1 for world space). Set when the interface refreshes.
    float scaleFactor() const noexcept { return scaleFactor_; }
    // No enabled canvas above this one.
    bool isRootCanvas() const;
    // The topmost enabled canvas from here upwards.
    Canvas* rootCanvas() const;
    // The camera pointer events of this canvas come through: nullptr for screen overlay.
    Camera* eventCamera() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class UiSystem;
    float scaleFactor_ = 1.0f;
    LiveListSlot slot_;
};

}  // namespace engine
