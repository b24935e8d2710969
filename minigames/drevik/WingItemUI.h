// WingItemUI: one wing in the shop's list: its picture, name and price; a click selects it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "minigames/drevik/Wing.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace minigames {

class WingsShop;

class WingItemUI : public engine::Behaviour {
public:
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> priceText;  // optional
    engine::Ref<engine::Button> selectButton;
    WingPtr wing;
    engine::Ref<WingsShop> shop;

    void Initialize(const WingPtr& entry, WingsShop* owner);
    void SelectWing();
};

}  // namespace minigames
