// WingsShop: the tower's wing shop page. Its list shows the wings cheapest first (equal prices in
// the order they were given); the detail area shows the selected wing with one action button:
// its price (buy) or, once owned, the equip label. Buying takes tower coins and does not equip.
// When the shop starts it selects the first wing as given (none when there are none) and puts the
// saved wing back on the player.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "foundation/texts/LanguageDirectory.h"
#include "minigames/drevik/Wing.h"

namespace engine {
class Button;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace minigames {

class WingsShop : public engine::Behaviour {
public:
    std::vector<WingPtr> allWings;  // editor order
    engine::Ref<engine::Transform> shopContent;
    engine::Prefab wingItemPrefab;  // a WingItemUI on its root
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Button> actionButton;
    engine::Ref<engine::Text> actionLabel;  // the text inside the button
    foundation::LanguageDirectory _equipText{"Надеть", "Equip", "Tak"};
    WingPtr selectedWing;
    std::vector<WingPtr> sortedWings;

    void InitializeShop();
    void SelectWing(const WingPtr& wing);
    void UpdateUI();
    void TryBuyWing();
    void EquipWing();
    WingPtr FindWingById(std::string_view id) const;

    void Awake() override;
    void Start() override { InitializeShop(); }
};

}  // namespace minigames
