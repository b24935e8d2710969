/*
 * Checks the device once, on waking, and can only switch its object off; nothing here switches it
 * on.
 */
#include "zumbrel_mode/world/DeviceEnable.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace zumbrel {

void DeviceEnable::Awake() {
    const bool desktop = world().GetSystem<engine::Input>().deviceIsDesktop;
    if (!enableForDesktop && !desktop) gameObject()->SetActive(false);
}

}  // namespace zumbrel
