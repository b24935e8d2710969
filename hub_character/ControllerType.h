// Which controller moves the real player: walking (also while gliding or on the zip line), the
// pogo stick or the bicycle. Stored values.
#pragma once

namespace hub {

enum class ControllerType { None = 0, Default = 1, PogoStick = 2, Bicycle = 3 };

// "Default", "PogoStick", "Bicycle", "None".
const char* ControllerTypeName(ControllerType type);

}  // namespace hub
