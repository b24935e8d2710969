// Analytics events of the ad service and the reward dispatch, sent by plain name through the
// facade's analytics pass-through (YG2::MetricaSend). One place, so a test can record them.
#pragma once

#include <functional>
#include <string_view>

namespace services {

using AdAnalyticsSender = std::function<void(std::string_view eventName)>;

// Sends one event by name, without parameters. Nothing fails towards the caller.
void SendAdAnalytics(std::string_view eventName);

// Where the events go from now on (a test's recorder); an empty sender restores
// YG2::MetricaSend.
void SetAdAnalyticsSender(AdAnalyticsSender sender);

}  // namespace services
