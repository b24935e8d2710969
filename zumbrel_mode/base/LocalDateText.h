// Date-time texts of the mode's saved fields (slot dates, the base-lock stamp): the local time in
// the ISO 8601 round-trip form ("2026-03-14T12:30:00.0000000+03:00"), which reads back the same
// whatever the device's language, and the seconds passed since such a text. The world's Clock
// service gives "now".
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/Clock.h"

namespace zumbrel {

// The local time now as round-trip text; empty when the running world has no clock.
std::string LocalNowText();
// The local time now (kind Local); a zero date when the running world has no clock.
engine::DateTime LocalNow();
// Seconds from the time in `text` to now (negative when the text lies ahead); nullopt when the
// text is not a round-trip date-time or the world has no clock.
std::optional<double> SecondsSince(std::string_view text);

}  // namespace zumbrel
