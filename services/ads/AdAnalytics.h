// Analytics events of the ad service and the reward dispatch, sent by plain name. They go to the
// game's analytics pass-through once it is installed as the sender; until then each event is a log
// line "[Analytics] " followed by its name.
#pragma once

#include <functional>
#include <string_view>

namespace services {

using AdAnalyticsSender = std::function<void(std::string_view eventName)>;

// Sends one event by name, without parameters. Nothing fails towards the caller.
void SendAdAnalytics(std::string_view eventName);

// Where the events go from now on (the analytics queue, a test's recorder); an empty sender
// restores the log line.
void SetAdAnalyticsSender(AdAnalyticsSender sender);

}  // namespace services
