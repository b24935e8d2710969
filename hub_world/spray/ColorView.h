// ColorView: one swatch of the colour page; pressing it sprays the object in reach in its colour.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

namespace hub {

class ColorView final : public engine::Behaviour {
public:
    int colorId = 0;
    engine::Ref<engine::Image> _mainImage;

    // Takes colour `id` of the colours manager's list.
    void SetData(int id);
    // The swatch's button: the pop sound, then the spray.
    void Action();
};

}  // namespace hub
