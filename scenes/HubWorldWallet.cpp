/*
 * Builds the wallet panel on the heads-up display and puts the ValueSystem component on the panel
 * object itself. The two rows are children of that panel, and the component receives their texts
 * as its balance views before the build bracket closes.
 */
#include "scenes/HubWorldWallet.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/wallets/ValueSystem.h"
#include "scenes/prefabs/UiElements.h"

namespace scenes {
namespace {

using engine::Color;
using ui::Placement;

// Canvas units of the 1920 x 1080 design: under the scene's name, clear of the collection button.
const engine::Vector2 kPanelOffset{20, -45};
// Two rows of 62 take 124 of the 140 in height; a third row would need a taller panel.
const engine::Vector2 kPanelSize{420, 140};
constexpr float kRowHeight = 62;
constexpr float kFontSize = 50;
const Color kPanelColor{0, 0, 0, 0.35f};
const Color kCoinColor{1, 0.85f, 0.2f, 1};
const Color kDiamondColor{0.5f, 0.85f, 1, 1};

}  // namespace

foundation::ValueSystem* BuildHubWallet(engine::World& world, const HubSceneKit& kit) {
    world.BeginBuild();
    engine::Image* panel = ui::MakeImage(world, "ValueSystem", kit.hud, Placement::At({0, 1}, kPanelSize, kPanelOffset), kPanelColor);
    // The panel is for display, so it must not catch clicks meant for what lies behind it.
    panel->raycastTarget = false;
    auto* wallet = panel->gameObject()->AddComponent<foundation::ValueSystem>();
    // Row 0 is the coins and row 1 the diamonds; the index sets the place in the panel. The "0" is
    // the text shown until a balance is written to the view.
    wallet->_balanceView = ui::MakeWalletRow(world, panel->transform(), "Coins", "coin", 0, "0", kFontSize, kRowHeight);
    wallet->_diamondBalanceView =
        ui::MakeWalletRow(world, panel->transform(), "Diamonds", "diamond", 1, "0", kFontSize, kRowHeight);
    wallet->_balanceView->color = kCoinColor;
    wallet->_diamondBalanceView->color = kDiamondColor;
    world.EndBuild();
    return wallet;
}

}  // namespace scenes
