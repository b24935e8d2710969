/*
 * Lays out the touch controls of the hub and connects them to the player's input and vehicles.
 * On-screen buttons and keyboard keys both refer to virtual buttons by name, so game code can read
 * one button whichever device pressed it. Vehicle buttons are built hidden and handed to the
 * vehicle components, if the player has them. The use prompt is built apart from the other
 * controls and belongs to an InteractionManager. BuildHubControls needs a player rig whose
 * components already exist.
 */
#include "scenes/prefabs/HubControls.h"

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/KeyboardControls.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/controls/FollowWorld.h"
#include "foundation/controls/InteractionManager.h"
#include "foundation/controls/OnScreenButton.h"
#include "foundation/controls/OnScreenLookArea.h"
#include "foundation/controls/OnScreenStick.h"
#include "foundation/texts/TextCatalog.h"
#include "hub_character/InputsManager.h"
#include "hub_character/vehicles/Bicycle.h"
#include "hub_character/vehicles/Parachute.h"
#include "hub_character/vehicles/PogoStick.h"
#include "scenes/prefabs/HubPlayer.h"
#include "scenes/prefabs/UiElements.h"

namespace scenes::prefabs {
namespace {

using engine::Color;
using engine::Vector2;
using ui::Placement;

// Sizes and ranges are in the units of the interface layout, not in metres.
constexpr float kStickSize = 300;
constexpr float kStickRange = 110;
constexpr float kKnobSize = 120;
constexpr float kBigButton = 190;
constexpr float kButton = 150;
constexpr float kCaptionSize = 28;
const Color kPanel{0, 0, 0, 0.35f};
const Color kButtonColor{1, 1, 1, 0.8f};
const Color kVehicleColor{0.98f, 0.71f, 0.16f, 0.9f};

// Keeps a button together with its text, because callers may have to pass the caption on
// separately. It owns neither.
struct Captioned {
    foundation::OnScreenButton* button;
    engine::Text* caption;
};

Captioned MakeControlButton(engine::World& world, const char* name, engine::Transform* parent, Vector2 centre,
                            float size, const char* virtualButton, std::string_view caption, Color color) {
    // Anchored at the bottom right corner, so `centre` is measured from there and negative x
    // values move the button left, whatever the screen's width.
    engine::Image* image = ui::MakeImage(world, name, parent, Placement::At({1, 0}, {size, size}, centre), color);
    auto* button = image->gameObject()->AddComponent<foundation::OnScreenButton>();
    // This name is the link to the game code: it must equal the name that code reads, and BindKeys
    // uses the same constants for the keyboard.
    button->buttonName = virtualButton;
    button->targetGraphic = image;
    engine::Text* text = ui::MakeText(world, "Caption", image->transform(), Placement::Fill(6), caption, kCaptionSize);
    text->color = Color::Black();
    text->bold = true;
    return {button, text};
}

// A keyboard holds the vehicle buttons with H, B and F, and the second attack with E.
void BindKeys(engine::World& world) {
    // The bindings belong to the world's keyboard system, not to these controls, so they may
    // already be there when the controls are built again.
    engine::KeyboardControls& keys = world.GetSystem<engine::KeyboardControls>();
    const struct {
        engine::KeyCode key;
        const char* button;
    } bindings[] = {{engine::KeyCode::H, hub::PogoStick::kPogoButton},
                    {engine::KeyCode::B, hub::Bicycle::kBicycleButton},
                    {engine::KeyCode::F, hub::Parachute::kUmbrellaButton},
                    {engine::KeyCode::E, hub::InputsManager::kAttack2Button}};
    for (const auto& b : bindings) {
        const engine::ButtonId id = engine::Input::Button(b.button);
        bool bound = false;
        // Adds a binding only if this exact pair of key and button is missing, so repeated builds
        // do not pile up duplicates. A key that is bound to a different button still gets the new
        // one as well.
        for (const auto& existing : keys.buttonKeys()) bound = bound || (existing.key == b.key && existing.button == id);
        if (!bound) keys.BindButtonKey(b.key, id);
    }
}

}  // namespace

// The order of creation matters on screen: later elements lie over earlier ones, so the
// full-height look area has to come first or it would take the touches of the buttons.
HubControls BuildHubControls(engine::World& world, engine::Transform* hud, const HubPlayerRig& player,
                             const foundation::TextCatalog& texts) {
    world.BeginBuild();
    HubControls c;
    engine::RectTransform* root = ui::MakeRect(world, "TouchControls", hud, Placement::Fill());
    c.root = root->gameObject();
    engine::Transform* layout = root->transform();

    // The look area lies under everything else.
    engine::Image* look = ui::MakeImage(world, "LookArea", layout, {{0.4f, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}},
                                        Color::Clear());
    // The area runs from 40% of the width to the right edge over the full height. Its image is
    // fully transparent and only provides a surface to touch.
    c.lookArea = look->gameObject()->AddComponent<foundation::OnScreenLookArea>();

    engine::Image* stick =
        ui::MakeImage(world, "Stick", layout, Placement::At({0, 0}, {kStickSize, kStickSize}, kHubStick), kPanel);
    c.stick = stick->gameObject()->AddComponent<foundation::OnScreenStick>();
    // A full push moves the knob's centre by 110. The knob is 120 wide, so its edge reaches 170,
    // which is 20 past the stick's own half width of 150.
    c.stick->movementRange = kStickRange;
    engine::Image* knob =
        ui::MakeImage(world, "Knob", stick->transform(), Placement::At({0.5f, 0.5f}, {kKnobSize, kKnobSize}), kButtonColor);
    // Touches have to reach the stick beneath, so the knob must not catch them.
    knob->raycastTarget = false;
    c.stick->knob = knob->rectTransform();

    using hub::InputsManager;
    c.jump = MakeControlButton(world, "JumpButton", layout, kHubJumpButton, kBigButton, InputsManager::kJumpButton,
                               ui::Localized(texts, "jump"), kButtonColor).button;
    c.run = MakeControlButton(world, "RunButton", layout, kHubRunButton, kButton, InputsManager::kRunButton,
                              ui::Localized(texts, "run"), kButtonColor).button;
    // The attack buttons keep their captions in the result so that the wording can be changed
    // later; for jump and run only the button is returned.
    const Captioned attack = MakeControlButton(world, "AttackButton", layout, kHubAttackButton, kButton,
                                               InputsManager::kAttackButton, ui::Localized(texts, "attack"), kButtonColor);
    const Captioned attack2 = MakeControlButton(world, "Attack2Button", layout, kHubAttack2Button, kButton,
                                                InputsManager::kAttack2Button, ui::Localized(texts, "attack2"), kButtonColor);
    c.attack = attack.button;
    c.attack2 = attack2.button;
    c.attackCaption = attack.caption;
    c.attack2Caption = attack2.caption;

    // The vehicle buttons show once their vehicle is unlocked; their captions say what a press does.
    Captioned pogo = MakeControlButton(world, "PogoButton", layout, kHubPogoButton, kButton, hub::PogoStick::kPogoButton,
                                       "", kVehicleColor);
    Captioned bicycle = MakeControlButton(world, "BicycleButton", layout, kHubBicycleButton, kButton,
                                          hub::Bicycle::kBicycleButton, "", kVehicleColor);
    Captioned umbrella = MakeControlButton(world, "UmbrellaButton", layout, kHubUmbrellaButton, kButton,
                                           hub::Parachute::kUmbrellaButton, "", kVehicleColor);
    c.pogo = pogo.button;
    c.bicycle = bicycle.button;
    c.umbrella = umbrella.button;
    // Hidden whether or not the player has the vehicle. If a vehicle is missing, the matching
    // block below is skipped and nothing here ever shows its button.
    for (const Captioned& b : {pogo, bicycle, umbrella}) b.button->gameObject()->SetActive(false);
    if (player.pogo) {
        // The vehicle gets the button's object to show or hide and the caption to write in, which
        // is why the caption was created empty.
        player.pogo->_pogoStickInterface = pogo.button->gameObject();
        player.pogo->_pogoStickActionText = pogo.caption;
    }
    if (player.bicycle) {
        player.bicycle->_bicycleInterface = bicycle.button->gameObject();
        player.bicycle->_bicycleActionText = bicycle.caption;
    }
    if (player.umbrella) {
        player.umbrella->_parachuteInterface = umbrella.button->gameObject();
        player.umbrella->_parachuteActionText = umbrella.caption;
    }
    // The input manager gets the root of all touch controls, so it can switch them together. The
    // prompt below hangs directly under the HUD and is not affected by that.
    if (player.input) player.input->_mobileController = c.root;

    // The prompt: the use button over the object that holds it, transparent until shown.
    engine::Image* follower =
        ui::MakeImage(world, "Prompt", hud, Placement::At({0, 0}, {360, 90}), {0.98f, 0.71f, 0.16f, 0.95f});
    follower->gameObject()->AddComponent<engine::CanvasGroup>()->alpha = 0;
    auto* use = follower->gameObject()->AddComponent<foundation::OnScreenButton>();
    // Pressing the prompt itself counts as the use button, so no separate on-screen button is
    // needed for it.
    use->buttonName = foundation::InteractionManager::kUseButton;
    use->targetGraphic = follower;
    auto* follow = follower->gameObject()->AddComponent<foundation::FollowWorld>();
    // Places the prompt 2.2 above the followed object's origin, so it does not cover the object.
    follow->offset = {0, 2.2f, 0};
    engine::Text* caption = ui::MakeText(world, "Caption", follower->transform(), Placement::Fill(6), "", 30);
    caption->color = Color::Black();
    // The manager lives on an object of its own because the prompt starts inactive; placed on the
    // prompt, it would be switched off together with it.
    engine::GameObject* promptObject = world.CreateGameObject("InteractionManager");
    c.prompt = promptObject->AddComponent<foundation::InteractionManager>();
    // The manager needs both links: the follower to place the prompt at an object, and the caption
    // to name the action.
    c.prompt->followInteraction = follow;
    c.prompt->_title = caption;
    follower->gameObject()->SetActive(false);  // until an object claims the prompt

    BindKeys(world);
    world.EndBuild();
    return c;
}

}  // namespace scenes::prefabs
