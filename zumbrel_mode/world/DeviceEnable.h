// DeviceEnable: an object for keyboard-and-mouse devices only (the key help): when it first
// becomes active it switches its object off unless `enableForDesktop` is set or the device is a
// desktop. It asks the device itself (Input::deviceIsDesktop), not the scene's control scheme,
// which the creature scenes switch to the on-screen controls on every device.
#pragma once

#include "engine/core/Component.h"

namespace zumbrel {

class DeviceEnable final : public engine::Behaviour {
public:
    bool enableForDesktop = false;  // true: kept on every device

    void Awake() override;
};

}  // namespace zumbrel
