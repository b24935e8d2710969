// Two pages of the Zumbrel mode's periphery in build index 15, each with its button at the top
// left: the fortune wheel (eight sectors of coins, diamonds and creatures; a paid spin for 50
// diamonds and a free one on its timer) and the item shop (the springs, one card each).
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "scenes/prefabs/UiElements.h"

namespace engine {
class Button;
class GameObject;
class Transform;
class World;
}  // namespace engine

namespace foundation {
class Page;
}

namespace zumbrel {
class FortuneWheelManager;
class Shop_Zumbrel;
}  // namespace zumbrel

namespace scenes {

struct ZumbrelPagePlaces {
    engine::Transform* hudCanvas = nullptr;  // 1280 x 720 design
    engine::Transform* pagesRoot = nullptr;
    std::vector<engine::GameObject*> hiddenWhileOpen;
};

// The interface click.
void PlayClick();
// A page of the periphery, closed at first: a panel with its title, its close button at the bottom
// (`closeName`), and the controls it hides while open.
ui::PageFrame MakeClosablePage(engine::World& world, const ZumbrelPagePlaces& places, const char* objectName,
                               const char* pageName, engine::Vector2 panelSize, const std::string& title,
                               const char* closeName, const std::string& closeLabel);
// A HUD button whose box's top-left corner sits `corner` from the screen's, opening `page`.
engine::Button* MakePageButton(engine::World& world, engine::Transform* hud, const char* name, engine::Vector2 corner,
                               const std::string& label, float fontSize, engine::Color color, foundation::Page* page);
// A flat square pad `size` metres across on the ground at `position`, under a trigger 2 m tall.
engine::GameObject* MakeTriggerPad(engine::World& world, const std::string& name, const engine::Vector3& position,
                                   float size, engine::Color color);

zumbrel::FortuneWheelManager* BuildFortuneWheelPage(engine::World& world, const ZumbrelPagePlaces& places);
zumbrel::Shop_Zumbrel* BuildItemShopPage(engine::World& world, const ZumbrelPagePlaces& places);

}  // namespace scenes
