// TrainBuild: a marker on the collection's world board; it has no data and does nothing.
#pragma once

#include "engine/core/Component.h"

namespace hub {

class TrainBuild final : public engine::Behaviour {};

}  // namespace hub
