// SoundPlay: a marker on the hub's shop stands; it has no data and does nothing.
#pragma once

#include "engine/core/Component.h"

namespace hub {

class SoundPlay final : public engine::Behaviour {};

}  // namespace hub
