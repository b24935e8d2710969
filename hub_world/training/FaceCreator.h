// FaceCreator: an empty component on the training guide (the figure prefab paints his face); no
// state, no behaviour.
#pragma once

#include "engine/core/Component.h"

namespace hub {

class FaceCreator final : public engine::Component {};

}  // namespace hub
