// The kind of an on-screen notification; it picks the colour of the notification's text. Stored
// as the game's 32-bit values.
#pragma once

#include <cstdint>

namespace foundation {

enum class MessageType : int32_t {
    Default = 0,
    Succses = 1,  // spelled so in the game
    Error = 2,
};

}  // namespace foundation
