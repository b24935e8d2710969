// Bicycle: the toggle of the bicycle ride (key B or the on-screen button). It needs the saved
// unlock; the caption flips between "get on" and "get off" with every press, even a refused one.
// The ride itself is BicycleControlle.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/InputId.h"
#include "foundation/texts/LanguageDirectory.h"

namespace engine {
class GameObject;
class Input;
class Text;
}  // namespace engine

namespace hub {

class ControllerManager;
class PlayerState;

class Bicycle : public engine::Behaviour {
public:
    // Name of the on-screen bicycle button's virtual button (the key B holds it on a desktop).
    static constexpr const char* kBicycleButton = "Bicycle";

    bool notUse = false;  // no bicycle in this scene
    engine::Ref<engine::GameObject> _bicycleInterface;  // the on-screen button
    engine::Ref<engine::Text> _bicycleActionText;       // its caption
    foundation::LanguageDirectory _equipText;
    foundation::LanguageDirectory _takeOffText;

    void ChangeBicycleState();
    // Shows the button with its "get on" caption.
    void UnlockBicycle();

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void SetCaption(const foundation::LanguageDirectory& text);

    engine::Ref<ControllerManager> _controllerManager;
    engine::Ref<PlayerState> _playerState;
    engine::Input* input_ = nullptr;
    engine::ButtonId bicycleButton_;
};

}  // namespace hub
