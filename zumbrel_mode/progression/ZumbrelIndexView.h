// ZumbrelIndexView: one card of the index page: the creature's picture (white when collected,
// black otherwise), its name (with the diamond sprite in the super-mutant category), its rarity in
// the rarity's colour, the category's name in the category's colour, and the rainbow marker.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "zumbrel_mode/creatures/Zumbrel.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace zumbrel {

class ZumbrelIndexView final : public engine::Behaviour {
public:
    ZumbrelPtr zumbrel;
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Text> _zumbrelName;
    engine::Ref<engine::Text> _rareDisplay;
    engine::Ref<engine::Text> _mutationDisplay;
    engine::Ref<engine::GameObject> _rainbowText;  // the rainbow marker; may be unset

    void Init(ZumbrelPtr shown, const std::string& mutation, engine::Color mutationColor, bool thisRainbow,
              bool needDisplayDiamond);
    // The record's collection holds the creature's id (exact letter case).
    static bool IsZumbrelOwned(const Zumbrel& shown);
};

}  // namespace zumbrel
