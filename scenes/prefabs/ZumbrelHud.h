// The screen interface of a creature scene: the on-screen controls (stick, look area, jump, run
// and use buttons), the wallet's texts and the interaction prompt that hangs over world objects.
#pragma once

namespace engine {
class Canvas;
class GameObject;
class Text;
class World;
}  // namespace engine

namespace foundation {
class OnScreenButton;
class OnScreenLookArea;
class OnScreenStick;
class ValueSystem_Zumbrel;
}  // namespace foundation

namespace zumbrel {
class InputsManager_Zumbrel;
class InteractionManager_Zumbrel;
}  // namespace zumbrel

namespace scenes::prefabs {

struct ZumbrelHud {
    engine::Canvas* canvas = nullptr;
    engine::GameObject* controls = nullptr;  // the touch control set
    foundation::OnScreenStick* stick = nullptr;
    foundation::OnScreenLookArea* lookArea = nullptr;
    foundation::OnScreenButton* jump = nullptr;
    foundation::OnScreenButton* run = nullptr;
    foundation::OnScreenButton* use = nullptr;  // shows only while the prompt does
    foundation::OnScreenButton* attack = nullptr;  // shows only while the bat is in hand
    foundation::ValueSystem_Zumbrel* wallet = nullptr;
    engine::Text* money = nullptr;
    engine::Text* diamonds = nullptr;
    engine::Text* wins = nullptr;
    zumbrel::InteractionManager_Zumbrel* prompt = nullptr;
    engine::Text* caption = nullptr;
};

// Builds the interface (screen overlay, 1280 x 720 design) with the scene's wallet and prompt;
// `input` gets the control set as its touch controls.
ZumbrelHud BuildZumbrelHud(engine::World& world, zumbrel::InputsManager_Zumbrel* input);

}  // namespace scenes::prefabs
