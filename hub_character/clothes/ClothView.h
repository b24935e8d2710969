// ClothView: one wardrobe slot: the outfit's icon and, on the worn one, the equipped mark. Its
// button dresses the real player in it (with saving).
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace hub {

class ClothView : public engine::Behaviour {
public:
    int clothId = 0;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::GameObject> _isEquipObject;

    void SetData(int id, const std::string& sprite, bool isEquip);
    void Action();
};

}  // namespace hub
