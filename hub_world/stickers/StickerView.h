// StickerView: one entry of the sticker page: the picture, and the price while not owned.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "hub_world/stickers/Sticker.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace hub {

class StickerView final : public engine::Behaviour {
public:
    Sticker sticker;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> price;
    bool isBuy = false;

    void SetData(const Sticker& s, bool bought);
    // The entry's button: sprays an owned sticker, or buys it and then sprays it.
    void Action();
};

}  // namespace hub
