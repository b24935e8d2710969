/*
 * Passes ad events by name to a replaceable sender, or to the facade while none is set.
 */
#include "services/ads/AdAnalytics.h"

#include <string>
#include <utility>

#include "foundation/save/YG2.h"

namespace services {
namespace {
// Created on first use, so it is ready however early a call comes.
AdAnalyticsSender& Sender() {
    static AdAnalyticsSender sender;
    return sender;
}
}  // namespace

void SendAdAnalytics(std::string_view eventName) {
    if (const AdAnalyticsSender& sender = Sender()) {
        sender(eventName);
        return;
    }
    YG::YG2::MetricaSend(std::string(eventName));
}

void SetAdAnalyticsSender(AdAnalyticsSender sender) { Sender() = std::move(sender); }

}  // namespace services
