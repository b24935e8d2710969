// Parachute: the umbrella of the hub's real player. Opened in the air (key F or the on-screen
// button) it switches to walking, shows the umbrella and sets the glide flag that the walking
// controller reads: the fall slows to 4 m/s and the character glides along its facing at 10 m/s
// until it lands, which closes the umbrella. Jumps and attacks are refused while it is open.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/InputId.h"
#include "foundation/texts/LanguageDirectory.h"

namespace engine {
class Animator;
class GameObject;
class Input;
class Text;
}  // namespace engine

namespace hub {

class ControllerManager;
class Player;
class PlayerController;
class PlayerState;

class Parachute : public engine::Behaviour {
public:
    // Name of the on-screen umbrella button's virtual button (the key F holds it on a desktop).
    static constexpr const char* kUmbrellaButton = "Umbrella";

    engine::Ref<engine::GameObject> _parachuteObject;  // the umbrella model, shown while open
    engine::Ref<engine::Animator> _animator;           // the umbrella model's animator
    engine::Ref<Player> _player;                       // its animator gets the glide flags
    engine::Ref<PlayerController> _playerController;   // holds the open flag
    engine::Ref<engine::GameObject> _parachuteInterface;  // the on-screen button
    engine::Ref<engine::Text> _parachuteActionText;       // its caption
    foundation::LanguageDirectory _flyText;   // "open"
    foundation::LanguageDirectory _dropText;  // "close"
    bool notUse = false;         // no umbrella in this scene
    bool permissionUse = false;  // usable here without the saved unlock (the umbrella courses)

    bool isOpen() const;
    // Opens in the air (with the unlock or permission) or closes.
    void ChangeParachuteState();
    // Closes an open umbrella (the ground tests call it on landing).
    void OffParachute();
    // Shows the button with its "open" caption.
    void UnlockParachute();

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void SetCaption(const foundation::LanguageDirectory& text);
    void SetFlags(bool open);

    engine::Ref<ControllerManager> _controllerManager;
    engine::Ref<PlayerState> _playerState;
    engine::Input* input_ = nullptr;
    engine::ButtonId umbrellaButton_;
};

}  // namespace hub
