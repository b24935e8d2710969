#include "services/ads/AdAnalytics.h"

#include <string>

#include "engine/core/Log.h"

namespace services {
namespace {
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
    engine::Log::Info("[Analytics] " + std::string(eventName));
}

void SetAdAnalyticsSender(AdAnalyticsSender sender) { Sender() = std::move(sender); }

}  // namespace services
