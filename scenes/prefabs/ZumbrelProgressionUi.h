// The interface of the Zumbrel mode's progression: on the heads-up display (1280 x 720 design) the
// merge, index and rebirth buttons, the running event's name and countdown, the countdown to the
// next candy event and the bonus markers; on the kit's page layer (1920 x 1080 design) the index
// page with its nine category tabs and the rebirth panel; and the cards both pages fill.
#pragma once

#include <array>
#include <string>

#include "engine/core/World.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Slider;
class Text;
class Transform;
}  // namespace engine

namespace foundation {
class Page;
class TextCatalog;
}  // namespace foundation

namespace scenes::prefabs {

struct ProgressionHud {
    engine::Button* merge = nullptr;    // always shown
    engine::Button* index = nullptr;    // opens the index page
    engine::Button* rebirth = nullptr;  // opens the rebirth panel
    engine::Text* eventName = nullptr;
    engine::Text* eventTimer = nullptr;
    engine::Text* candyTimer = nullptr;
    engine::GameObject* moneyX2 = nullptr;
    engine::Text* moneyX2Timer = nullptr;  // kept hidden
    engine::GameObject* luckyX2 = nullptr;
    engine::Text* luckyX2Timer = nullptr;  // kept hidden
    engine::GameObject* strength = nullptr;
    engine::Text* strengthTimer = nullptr;
};
ProgressionHud BuildProgressionHud(engine::World& world, engine::Transform* hudCanvas,
                                   const foundation::TextCatalog& texts);

struct IndexPage {
    foundation::Page* page = nullptr;  // "Index", inactive
    engine::Transform* cards = nullptr;  // the card grid
    std::array<engine::Button*, 9> tabs{};  // category numbers 0..8, left to right
    engine::Button* close = nullptr;
};
// `tabLabels`: the category names, by category number.
IndexPage BuildIndexPage(engine::World& world, engine::Transform* pagesRoot, const foundation::TextCatalog& texts,
                         const std::array<std::string, 9>& tabLabels);
// One index card (ZumbrelIndexView with its picture, texts and rainbow marker).
engine::Prefab IndexCardPrefab(const foundation::TextCatalog& texts);

struct RebirthPage {
    foundation::Page* page = nullptr;  // "Rebirth", inactive
    engine::GameObject* defaultBody = nullptr;
    engine::GameObject* finishBody = nullptr;
    engine::Transform* rewards = nullptr;
    engine::Transform* requirements = nullptr;
    engine::Slider* money = nullptr;
    engine::Text* moneyText = nullptr;
    engine::Button* rebirth = nullptr;
    engine::Button* close = nullptr;
};
RebirthPage BuildRebirthPage(engine::World& world, engine::Transform* pagesRoot, const foundation::TextCatalog& texts);
// Rebirth panel cards: a required creature, a given item, and the other rewards (with their caption).
engine::Prefab RequirementCardPrefab();
engine::Prefab ItemCardPrefab();
engine::Prefab RewardCardPrefab(bool money, const std::string& caption);

}  // namespace scenes::prefabs
