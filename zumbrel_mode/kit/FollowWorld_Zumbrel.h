// The creature scenes' copy of the prompt's screen follower; it works as FollowWorld does.
#pragma once

#include "foundation/controls/FollowWorld.h"

namespace zumbrel {

class FollowWorld_Zumbrel final : public foundation::FollowWorld {};

}  // namespace zumbrel
