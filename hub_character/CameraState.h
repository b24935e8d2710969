// A marker the scenes put on camera objects of the hub-era character; it has no fields and no
// behaviour of its own.
#pragma once

#include "engine/core/Component.h"

namespace hub {

class CameraState final : public engine::Behaviour {};

}  // namespace hub
