// PresentsView_Drevik: one free-present button of a creature scene's chain (the tower's pet cases).
// It is the shared present button (foundation/kit/PresentView.h); the tower's keeper says when a
// present must not ask for an ad now (`canAsk`).
#pragma once

#include "foundation/kit/PresentView.h"

namespace foundation {

class PresentsView_Drevik final : public PresentView {};

}  // namespace foundation
