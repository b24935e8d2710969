// InputsManager: the real player's input in the hub-era scenes, read every frame by its walking,
// pogo-stick and bicycle controllers: the stick direction and the jump, pogo-hold, run, look and
// freeze flags; it also fires the two attacks.
//
// Two sources feed it. The on-screen controls (the virtual buttons "Jump", "Run", "Look",
// "Attack", "Attack2") act through the button operations below, even while the input is frozen.
// The keys Space, Q and E act through the per-frame handlers, which `notActive` stops. On a
// desktop a key also holds the on-screen button it stands for; both arrive in the same frame and
// are read as one press, so one Space press is one jump request and one Q one attack.
//
// The hub-era scenes always show the touch layout, with the keys working as well.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/input/InputId.h"
#include "hub_character/ControllerType.h"
#include "hub_character/Neighbours.h"

namespace engine {
class GameObject;
class Input;
}  // namespace engine

namespace hub {

class ControllerManager;
class PlayerEffects;

class InputsManager : public engine::Behaviour {
public:
    // Names of the on-screen controls' virtual buttons.
    static constexpr const char* kJumpButton = "Jump";
    static constexpr const char* kRunButton = "Run";
    static constexpr const char* kLookButton = "Look";
    static constexpr const char* kAttackButton = "Attack";    // the first attack (key Q)
    static constexpr const char* kAttack2Button = "Attack2";  // the second attack (key E)

    // The scene's real-player input; empty before its object is created and after its scene.
    inline static engine::Ref<InputsManager> instance;

    engine::Vector2 inputDirection{0, 0};  // "Horizontal" and "Vertical", each in [-1, 1]
    bool run = false;            // the run button is held
    bool notRun = false;         // scene switch: the run button does nothing
    bool jump = false;           // a jump is requested; the controller that jumps clears it
    bool notActive = false;      // frozen: the stick and the keys are not read
    bool screenClamped = false;  // the look area (or the run button) is held: the camera turns
    bool screenClamped_Desktop = false;  // kept for the scenes; nothing reads it
    bool jumpDown = false;       // the jump button is held on the pogo stick

    engine::Ref<engine::GameObject> _desktopController;  // the keyboard layout's objects
    engine::Ref<engine::GameObject> _mobileController;   // the touch layout
    std::vector<engine::Ref<engine::GameObject>> _desktopObjectActive;
    std::vector<engine::Ref<engine::GameObject>> _mobileObjectActive;
    engine::Ref<PlayerEffects> _playerEffects;
    services::TargetRef<ICombat> _combat;  // found on the object at start when unset

    // Hides the desktop layout and shows the touch layout (each when assigned).
    void SelectType(bool isDesktop);
    // The on-screen jump button: a jump request, except on the pogo stick. The argument is not
    // used (a switch of controller calls it with false and still leaves a request).
    void Jump(bool value);
    // The jump button held (true) or let go: on the pogo stick it holds the bounce, and letting
    // go drops a pending request; on any other controller it stays false.
    void JumpDown(bool value);
    // The run button: run and the look gate follow it, and the run dust starts or stops.
    // Ignored with notRun.
    void Run(bool value);
    // The look area pressed or let go.
    void ScreenClamped(bool value);
    void RunHandler() {}

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    ControllerType CurrentType() const;
    void ButtonsStep();
    void InputDirectionHandler();
    void JumpHandler(bool buttonDown, bool buttonUp);
    void CombatHandler(bool attackButtonDown, bool attack2ButtonDown);

    engine::Input* input_ = nullptr;
    engine::Ref<ControllerManager> _controllerManager;
    engine::ButtonId jumpButton_, runButton_, lookButton_, attackButton_, attack2Button_;
};

}  // namespace hub
