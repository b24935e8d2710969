// The touch layout of the hub-era scenes, as the phone shows it: the stick, the look area, the jump
// and run buttons, two attack buttons, the pogo stick, bicycle and umbrella buttons with their
// captions, and the interaction prompt whose button hangs over the object it serves. On a desktop
// the keys hold the same buttons (Space jump, Left Shift run, Q and E the attacks, H, B and F the
// vehicles, E the prompt).
//
// Positions are canvas units of the 1920 x 1080 design, from the bottom corners.
#pragma once

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Text;
class Transform;
class World;
}  // namespace engine

namespace foundation {
class InteractionManager;
class OnScreenButton;
class OnScreenLookArea;
class OnScreenStick;
class TextCatalog;
}  // namespace foundation

namespace scenes::prefabs {

struct HubPlayerRig;

struct HubControls {
    engine::GameObject* root = nullptr;  // the touch layout (the input's mobile controller)
    foundation::OnScreenStick* stick = nullptr;
    foundation::OnScreenLookArea* lookArea = nullptr;
    foundation::OnScreenButton* jump = nullptr;
    foundation::OnScreenButton* run = nullptr;
    foundation::OnScreenButton* attack = nullptr;
    foundation::OnScreenButton* attack2 = nullptr;
    engine::Text* attackCaption = nullptr;   // the attacks' names go here
    engine::Text* attack2Caption = nullptr;
    foundation::OnScreenButton* pogo = nullptr;
    foundation::OnScreenButton* bicycle = nullptr;
    foundation::OnScreenButton* umbrella = nullptr;
    foundation::InteractionManager* prompt = nullptr;
};

// Centres of the buttons, from the bottom-right corner (x to the left is negative).
inline constexpr engine::Vector2 kHubJumpButton{-170, 170};
inline constexpr engine::Vector2 kHubRunButton{-380, 130};
inline constexpr engine::Vector2 kHubAttackButton{-150, 390};
inline constexpr engine::Vector2 kHubAttack2Button{-340, 330};
inline constexpr engine::Vector2 kHubPogoButton{-150, 590};
inline constexpr engine::Vector2 kHubBicycleButton{-330, 540};
inline constexpr engine::Vector2 kHubUmbrellaButton{-510, 480};
// Centre of the stick, from the bottom-left corner.
inline constexpr engine::Vector2 kHubStick{260, 260};

// Builds the layout under `hud` and hands its buttons and captions to the player's input and
// vehicles; binds the vehicle keys to their buttons on a keyboard.
HubControls BuildHubControls(engine::World& world, engine::Transform* hud, const HubPlayerRig& player,
                             const foundation::TextCatalog& texts);

}  // namespace scenes::prefabs
