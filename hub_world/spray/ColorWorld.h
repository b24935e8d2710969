// ColorWorld: a paintable object of the hub (a statue, a wall): the player sprays it in one of
// the colour page's colours; `worldId` is its place in the colours manager's list.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class MeshRenderer;
}

namespace hub {

class ColorWorld final : public engine::Behaviour {
public:
    int worldId = 0;
    engine::Ref<engine::MeshRenderer> meshRenderer;  // on the same object when left empty

    // Its own material takes the colour.
    void SetColor(const engine::Color& color);

    void Awake() override;
};

}  // namespace hub
