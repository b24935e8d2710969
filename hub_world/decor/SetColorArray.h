// SetColorArray: hands a list of materials out to a list of objects in turn when the scene starts
// (object i gets material i modulo their number).
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Material;
}  // namespace engine

namespace hub {

class SetColorArray final : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> objects;
    std::vector<std::shared_ptr<engine::Material>> materials;

    void Start() override;
};

}  // namespace hub
