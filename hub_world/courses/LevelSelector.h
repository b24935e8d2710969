// LevelSelector: a course's level page in the hub ("PogoSelector", "BicycleSelector",
// "UmbrellaSelector"). The first level is always open; the pro and cheater levels are bought once
// each with the page's price and currency. A bought level's button takes the bought colour and
// hides its price, and pressing it loads the level; the press that buys only buys.
#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "foundation/wallets/ValueType.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace YG {
struct PlayerData;
}  // namespace YG

namespace hub {

// One vehicle's saved level flags and its three level scenes.
struct CourseLevels {
    bool YG::PlayerData::*pro;
    bool YG::PlayerData::*cheater;
    std::array<int, 3> scenes;  // first, pro, cheater
};

class LevelSelector final : public engine::Behaviour {
public:
    static const CourseLevels kPogo;      // 4, 8, 9
    static const CourseLevels kBicycle;   // 5, 10, 11
    static const CourseLevels kUmbrella;  // 12, 13, 14

    const CourseLevels* levels = &kPogo;
    int pricePro = 0;
    foundation::ValueType proType{};
    engine::Ref<engine::Image> _proMainImage;
    engine::Ref<engine::GameObject> _proPrice;
    int priceCheater = 0;
    foundation::ValueType cheaterType{};
    engine::Ref<engine::Image> _cheaterMainImage;
    engine::Ref<engine::GameObject> _cheaterPrice;
    engine::Color buyColor = engine::Color::White();

    void Start() override { UpdateView(); }
    void UpdateView();
    void StartNoob();
    void StartPro() { StartBought(levels->pro, pricePro, proType, 1); }
    void StartCheater() { StartBought(levels->cheater, priceCheater, cheaterType, 2); }

private:
    void StartBought(bool YG::PlayerData::*flag, int price, foundation::ValueType type, int level);
};

}  // namespace hub
