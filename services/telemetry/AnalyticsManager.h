// The game's analytics sender. Every mode reports what players do as events (a name and a few
// named string parameters) through YG2.MetricaSend or straight to SendEvent. Until the analytics
// SDK is ready (FirebaseInitializer) events wait in a first-in, first-out queue; once it is ready
// the queue is drained one event per frame and later events go out at once. A send the SDK refuses
// is tried again: after 1 s the event goes back to the end of the queue, and a drain sends it.
//
// One persistent instance lives in the boot scene and survives scene loads; a later copy destroys
// itself.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/platform/AnalyticsSdk.h"
#include "services/telemetry/DebugLogLines.h"

namespace services {

class AnalyticsManager final : public engine::Behaviour {
public:
    // Seconds of game time before a refused event goes back to the queue.
    static constexpr double kRetryDelaySeconds = 1.0;

    struct AnalyticsEvent {
        std::string Name;
        std::vector<engine::AnalyticsParameter> Parameters;  // empty: sent by name alone
    };

    struct AnalyticsDebugInfo {
        int totalEventsSent = 0;
        int eventsInQueue = 0;  // queue length after its last change
        int failedEvents = 0;
        std::string lastEventSent = "None";  // name, " (", parameter summary, ")"
        std::string lastError = "None";      // name, ": ", error
        bool isProcessingQueue = false;
        DebugLogLines recentEvents{50};
    };

    // The single instance; empty when the running app has none (events sent to it are dropped).
    static engine::Ref<AnalyticsManager> Instance() { return instance_; }

    void SendEvent(const std::string& eventName);
    void SendEvent(const std::string& eventName, std::vector<engine::AnalyticsParameter> parameters);
    void SendEvent(const std::string& eventName, const std::string& parameterName, const std::string& parameterValue);
    // Sends "test_event" with "test_param" = "value".
    void SendTestEvent();

    const std::deque<AnalyticsEvent>& eventQueue() const noexcept { return eventQueue_; }
    bool isProcessingQueue() const noexcept { return isProcessingQueue_; }
    const AnalyticsDebugInfo& debugInfo() const noexcept { return debugInfo_; }

    void Awake() override;
    void OnDestroy() override;

private:
    void Enqueue(AnalyticsEvent event);
    void StartDrain();
    engine::Routine SingleSend(AnalyticsEvent event);
    engine::Routine Drain();
    void LogLine(const std::string& message);

    inline static engine::Ref<AnalyticsManager> instance_;

    std::deque<AnalyticsEvent> eventQueue_;
    bool isProcessingQueue_ = false;
    AnalyticsDebugInfo debugInfo_;
    engine::EventConnection readyConnection_ = 0;
};

}  // namespace services
