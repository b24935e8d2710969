/*
 * Reads the save once, at start, and deactivates its own object if the bicycle is owned.
 */
#include "hub_world/decor/BananaCheck.h"

#include "engine/core/GameObject.h"
#include "foundation/save/YG2.h"

namespace hub {

void BananaCheck::Start() {
    if (YG::YG2::saves.playerData.bicycleEquiped) gameObject()->SetActive(false);
}

}  // namespace hub
