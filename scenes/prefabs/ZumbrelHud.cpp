/*
 * Builds the heads-up interface of a creature scene as one tree of objects and returns pointers to
 * the parts that other code drives. Touch controls sit under one "Controls" object so they can be
 * switched as a set, while the wallet and the floating prompt hang directly from the canvas.
 * Creation order matters twice: siblings made later lie over earlier ones, and the prompt manager
 * is wired last because it takes the use button, the caption and the follower made before it.
 */
#include "scenes/prefabs/ZumbrelHud.h"

#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/controls/OnScreenButton.h"
#include "foundation/controls/OnScreenLookArea.h"
#include "foundation/controls/OnScreenStick.h"
#include "foundation/participant/InputsManager_Zumbrel.h"
#include "scenes/prefabs/UiElements.h"
#include "zumbrel_mode/combat/Combat_Zumbrel.h"
#include "zumbrel_mode/kit/FollowWorld_Zumbrel.h"
#include "zumbrel_mode/kit/InteractionManager_Zumbrel.h"
#include "zumbrel_mode/kit/ValueSystem_Zumbrel.h"

namespace scenes::prefabs {
namespace {

using engine::Color;
using engine::Vector2;

// ---- layout of the interface (canvas units of the 1280 x 720 design) -------------------------------
const Vector2 kReferenceResolution{1280, 720};
// Gap from the screen's lower left corner to the stick's own lower left corner, not to its centre.
const Vector2 kStickCorner{60, 60};
constexpr float kStickSize = 220;
constexpr float kStickRange = 80;
constexpr float kKnobSize = 90;
constexpr float kButtonSize = 120;
const Color kPanel{0, 0, 0, 0.35f};
// Three rows take 3 x 46 = 138 units, which fits the panel's height of 150; a fourth row would
// need a taller panel.
constexpr float kWalletRow = 46;  // row height of the wallet panel
const Color kButton{1, 1, 1, 0.8f};

// An element anchored at a point of its parent (anchor and pivot both there), `offset` away from it.
engine::RectTransform* Element(engine::World& world, const char* name, engine::Transform* parent, Vector2 anchor,
                               Vector2 offset, Vector2 size) {
    // Placement::At takes the size before the offset, the reverse of this function's order. Both
    // are Vector2, so a swap would compile unnoticed.
    return ui::MakeRect(world, name, parent, ui::Placement::At(anchor, size, offset));
}

// A text filling its parent.
engine::Text* Label(engine::World& world, const char* name, engine::Transform* parent, std::string_view text,
                    float size, engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter) {
    return ui::MakeText(world, name, parent, ui::Placement::Fill(), text, size, alignment);
}

// The button hangs from its parent's lower right corner by its own lower right corner, so a
// negative x in `offset` moves it inwards and a positive y moves it up.
foundation::OnScreenButton* Button(engine::World& world, const char* name, engine::Transform* parent, Vector2 offset,
                                   const char* virtualButton, const char* caption) {
    engine::RectTransform* rect = Element(world, name, parent, {1, 0}, offset, {kButtonSize, kButtonSize});
    auto* image = rect->gameObject()->AddComponent<engine::Image>();
    image->color = kButton;
    auto* button = rect->gameObject()->AddComponent<foundation::OnScreenButton>();
    // `virtualButton` is the name the press goes by; `caption` is only what the player reads, so
    // changing one leaves the other alone.
    button->buttonName = virtualButton;
    button->targetGraphic = image;
    Label(world, "Label", rect->transform(), caption, 30)->color = Color::Black();
    return button;
}

}  // namespace

// Everything is made between BeginBuild and EndBuild, so an early return added here must still
// reach EndBuild. `input` may be null: the interface is then built the same, only without the link
// to its controls.
ZumbrelHud BuildZumbrelHud(engine::World& world, zumbrel::InputsManager_Zumbrel* input) {
    world.BeginBuild();
    ZumbrelHud hud;
    engine::GameObject* root = world.CreateGameObject("Interface");
    root->AddComponent<engine::RectTransform>();
    hud.canvas = root->AddComponent<engine::Canvas>();
    auto* scaler = root->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    // Sizes here belong to this 1280 x 720 design, not the 1920 x 1080 one in UiElements.h. A 1920
    // x 1080 window gives 1.5 for both width and height, so the match value below matters only for
    // windows that aren't 16:9.
    scaler->referenceResolution = kReferenceResolution;
    scaler->matchWidthOrHeight = 0.5f;
    engine::Transform* canvas = root->transform();

    // The touch controls. The look area comes first so that it lies under everything else.
    engine::RectTransform* controls = Element(world, "Controls", canvas, {0, 0}, {0, 0}, {0, 0});
    // Stretches the zero-sized element over the whole canvas. Without this the buttons, anchored
    // to its right edge, would gather at the screen's left.
    controls->SetPlacement({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    hud.controls = controls->gameObject();

    engine::GameObject* look = world.CreateGameObject("LookArea", controls->transform());
    // Covers the right 60% of the screen at full height. On a 1280-wide canvas it starts at x =
    // 512, clear of the stick, which ends at 60 + 220 = 280.
    look->AddComponent<engine::RectTransform>()->SetPlacement({0.4f, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // Fully transparent, so nothing shows, but it gives the area a graphic for the pointer to hit.
    look->AddComponent<engine::Image>()->color = Color::Clear();
    hud.lookArea = look->AddComponent<foundation::OnScreenLookArea>();

    engine::RectTransform* stick = Element(world, "Stick", controls->transform(), {0, 0}, kStickCorner, {kStickSize, kStickSize});
    // Element left the pivot in the lower left corner. Once it moves to the centre, the position
    // must move by half the size too: 60 + 110 = 170 on both axes. Otherwise the stick would be
    // centred on (60, 60) and hang 50 units off the screen.
    stick->SetPivot({0.5f, 0.5f});
    stick->SetAnchoredPosition(kStickCorner + Vector2{kStickSize, kStickSize} * 0.5f);
    auto* stickImage = stick->gameObject()->AddComponent<engine::Image>();
    stickImage->color = kPanel;
    hud.stick = stick->gameObject()->AddComponent<foundation::OnScreenStick>();
    hud.stick->movementRange = kStickRange;
    engine::RectTransform* knob = Element(world, "Knob", stick->transform(), {0.5f, 0.5f}, {0, 0}, {kKnobSize, kKnobSize});
    auto* knobImage = knob->gameObject()->AddComponent<engine::Image>();
    knobImage->color = kButton;
    // Lets a touch on the knob reach the stick's image beneath it, which belongs to the object
    // holding the stick component.
    knobImage->raycastTarget = false;
    hud.stick->knob = knob;

    // The four buttons form a two by two block with steps of 140 units, which leaves 20 between
    // neighbours 120 wide.
    hud.jump = Button(world, "JumpButton", controls->transform(), {-60, 60}, zumbrel::InputsManager_Zumbrel::kJumpButton, "Jump");
    hud.run = Button(world, "RunButton", controls->transform(), {-200, 60}, zumbrel::InputsManager_Zumbrel::kRunButton, "Run");
    hud.use = Button(world, "UseButton", controls->transform(), {-60, 200}, zumbrel::InteractionManager_Zumbrel::kUseButton, "Use");
    // Starts hidden; the prompt manager receives this same object below.
    hud.use->gameObject()->SetActive(false);
    hud.attack = Button(world, "AttackButton", controls->transform(), {-200, 200}, zumbrel::Combat_Zumbrel::kAttackButton, "Hit");
    hud.attack->gameObject()->SetActive(false);
    if (input) input->_mobileController = hud.controls;

    // The wallet, top left: each number beside the icon of what it counts.
    engine::RectTransform* wallet = Element(world, "Wallet", canvas, {0, 1}, {20, -20}, {360, 150});
    wallet->gameObject()->AddComponent<engine::Image>()->color = kPanel;
    hud.money = ui::MakeWalletRow(world, wallet->transform(), "Money", "coin", 0, "$0", 46, kWalletRow);
    hud.diamonds = ui::MakeWalletRow(world, wallet->transform(), "Diamonds", "diamond", 1, "0", 38, kWalletRow);
    hud.wins = ui::MakeWalletRow(world, wallet->transform(), "Wins", "win", 2, "0", 38, kWalletRow);
    hud.wallet = wallet->gameObject()->AddComponent<foundation::ValueSystem_Zumbrel>();
    hud.wallet->_balanceView_money = hud.money;
    hud.wallet->_balanceView_diamonds = hud.diamonds;
    hud.wallet->_balanceView_wins = hud.wins;

    // The prompt: a caption that follows the object holding it, transparent until shown.
    engine::RectTransform* follower = Element(world, "Prompt", canvas, {0, 0}, {0, 0}, {320, 70});
    // Centres the box on the point it is placed at. Its anchor is the canvas's lower left corner,
    // so positions are measured from there.
    follower->SetPivot({0.5f, 0.5f});
    follower->gameObject()->AddComponent<engine::Image>()->color = kPanel;
    // The prompt is made after the controls and so lies over them; without this it could swallow
    // touches meant for the buttons or the look area.
    follower->gameObject()->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
    auto* follow = follower->gameObject()->AddComponent<zumbrel::FollowWorld_Zumbrel>();
    follow->offset = {0, 2.2f, 0};
    hud.caption = Label(world, "Caption", follower->transform(), "", 32);

    // Made without a parent, so the manager stands outside the canvas and switching the canvas or
    // the prompt's box off doesn't deactivate it.
    engine::GameObject* promptObject = world.CreateGameObject("InteractionManager_Zumbrel");
    hud.prompt = promptObject->AddComponent<zumbrel::InteractionManager_Zumbrel>();
    hud.prompt->followInteraction = follow;
    hud.prompt->_title = hud.caption;
    hud.prompt->_useButton = hud.use->gameObject();
    world.EndBuild();
    return hud;
}

}  // namespace scenes::prefabs
