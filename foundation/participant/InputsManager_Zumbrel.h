// The player's input in the creature scenes and the tower climb. It reads the on-screen layer:
// the stick's axes "Horizontal" and "Vertical", the held buttons "Jump", "Run" and "Look" (the
// look area is being dragged). On a desktop the keyboard drives that same layer (keys move the
// stick and hold its buttons), so this reads no keys of its own.
//
// The creature scenes run the touch controls: the input clears the platform's desktop flag when it
// is created, so the desktop branches (right mouse button to look) stay dormant there.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/input/InputId.h"
#include "foundation/controls/OnScreenLookArea.h"

namespace engine {
class GameObject;
class Input;
}  // namespace engine

namespace zumbrel {

class InputsManager_Zumbrel : public engine::Behaviour {
public:
    // Names of the on-screen layer's virtual buttons.
    static constexpr const char* kJumpButton = "Jump";
    static constexpr const char* kRunButton = "Run";
    static constexpr const char* kLookButton = foundation::OnScreenLookArea::kLookButton;  // look area dragged

    engine::Vector2 inputDirection{0, 0};  // stick x and y, each in [-1, 1]
    bool thisRealPlayer = false;           // only the real player's input picks the control set
    bool run = false;                      // running: the run button (or Left Shift) is held
    bool jump = false;                     // a jump request; the controller's jump step clears it
    bool screenClamped = false;            // look input is taken

    // The two control sets: shown by SelectType, and objects switched on for one platform only.
    engine::Ref<engine::GameObject> _desktopController;
    engine::Ref<engine::GameObject> _mobileController;
    std::vector<engine::Ref<engine::GameObject>> _desktopObjectActive;
    std::vector<engine::Ref<engine::GameObject>> _mobileObjectActive;

    // The on-screen jump button: requests a jump whatever `value` is.
    void Jump(bool value);
    // Holds running on (true) or lets it go (false), beside the run button.
    void Run(bool value);
    // Takes look input while true, beside the look area. On a desktop, also the cursor: hidden
    // and locked while clamped (no cursor control here yet; dormant in the creature scenes).
    void ScreenClamped(bool value);
    // Shows the desktop control set on a desktop, else the touch set.
    void SelectType(bool isDesktop);

    // The steps of the frame: the stick, the jump request, the run flag (and the look gate).
    void InputDirectionHandler();
    void JumpHandler();
    void RunHandler();

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    engine::Input* input_ = nullptr;
    engine::ButtonId jumpButton_, runButton_, lookButton_;
    bool runHeld_ = false;         // set by Run()
    bool clampedHeld_ = false;     // set by ScreenClamped()
};

}  // namespace zumbrel
