// UiInputBridge: hands the frame's input to the interface. Pointer events (mouse and touches, from
// the window or an input script), wheel turns, typed text and the editing keys reach UiSystem
// right after Input applies them, before any behaviour's Update, so a button pressed by an input
// script clicks exactly as one pressed on the screen.
#pragma once

#include "engine/core/WorldSystem.h"
#include "engine/input/Input.h"

namespace engine {

class UiInputBridge final : public WorldSystem {
public:
    static constexpr int ORDER = Input::ORDER + 1;

    explicit UiInputBridge(World& world);
    int Order() const override { return ORDER; }
    void OnFrameBegin() override;

private:
    Input& input_;
};

}  // namespace engine
