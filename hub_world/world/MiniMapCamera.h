// MiniMapCamera: marks what an overhead map view would centre on (its target, the player). The
// hub has no map view: nothing moves a camera from it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace hub {

class MiniMapCamera final : public engine::Component {
public:
    engine::Ref<engine::Transform> _target;  // the object the map is centred on (the player)
};

}  // namespace hub
