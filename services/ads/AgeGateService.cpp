/*
 * Decides once, at scene start, whether the age popup is made, and keeps a reference to it.
 */
#include "services/ads/AgeGateService.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "services/ads/AgeGatePopup.h"

namespace services {

void AgeGateService::Start() {
    // Tested before the template, so a scene that need not ask may leave the template unset
    // without an error.
    if (!requireAgeGate || AgeGatePopup::HasSelection(world())) return;
    if (!popupPrefab) {
        engine::Log::Error("[AgeGate] No popup template is set", this);
        return;
    }
    popup_ = world().Instantiate(popupPrefab);
}

}  // namespace services
