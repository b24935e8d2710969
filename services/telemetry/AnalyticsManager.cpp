/*
 * Sends events to the analytics SDK or keeps them in eventQueue_ until it is ready. SendEvent
 * starts SingleSend at once when ready and otherwise queues; the ready event, or a ready state
 * found in Awake, starts Drain, which empties the queue through the same SingleSend. A refused
 * event returns to the queue, and isProcessingQueue_ keeps a second drain from running beside the
 * first.
 */
#include "services/telemetry/AnalyticsManager.h"

#include <utility>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/PersistentInstance.h"
#include "engine/core/World.h"
#include "services/telemetry/FirebaseInitializer.h"

namespace services {
namespace {

std::string ParameterSummary(const std::vector<engine::AnalyticsParameter>& parameters) {
    return parameters.empty() ? "no params" : fmt::format("({0} params)", parameters.size());
}

}  // namespace

void AnalyticsManager::Awake() {
    // A duplicate leaves before subscribing, so its readyConnection_ stays 0 and OnDestroy has
    // nothing to undo.
    if (!engine::ClaimPersistentInstance(instance_, this)) return;
    engine::Ref<AnalyticsManager> self(this);
    readyConnection_ = FirebaseInitializer::OnFirebaseReady().Subscribe([self] {
        if (AnalyticsManager* manager = self.Get()) manager->StartDrain();
    });
    // Covers an SDK that became ready before this instance subscribed.
    if (FirebaseInitializer::IsReady()) StartDrain();
    LogLine("[Analytics] Initialized");
}

void AnalyticsManager::OnDestroy() {
    if (readyConnection_) FirebaseInitializer::OnFirebaseReady().Unsubscribe(readyConnection_);
    readyConnection_ = 0;
}

void AnalyticsManager::SendEvent(const std::string& eventName) { SendEvent(eventName, {}); }

void AnalyticsManager::SendEvent(const std::string& eventName, const std::string& parameterName,
                                 const std::string& parameterValue) {
    SendEvent(eventName, {engine::AnalyticsParameter{parameterName, parameterValue}});
}

void AnalyticsManager::SendTestEvent() { SendEvent("test_event", "test_param", "value"); }

void AnalyticsManager::SendEvent(const std::string& eventName, std::vector<engine::AnalyticsParameter> parameters) {
    // Built before the parameters are moved away below. Two parameters give "name ((2 params))",
    // none gives "name (no params)".
    std::string described = eventName + " (" + ParameterSummary(parameters) + ")";
    LogLine("[SEND] " + described);
    debugInfo_.lastEventSent = std::move(described);

    AnalyticsEvent event{eventName, std::move(parameters)};
    if (FirebaseInitializer::IsReady()) {
        StartCoroutine(SingleSend(std::move(event)));
        return;
    }
    Enqueue(std::move(event));
    LogLine("[QUEUE] " + eventName);
}

void AnalyticsManager::Enqueue(AnalyticsEvent event) {
    eventQueue_.push_back(std::move(event));
    debugInfo_.eventsInQueue = int(eventQueue_.size());
}

void AnalyticsManager::StartDrain() {
    if (!isProcessingQueue_) StartCoroutine(Drain());
}

// Takes the event by value because the coroutine still needs it after the wait, when the caller's
// object may be gone.
engine::Routine AnalyticsManager::SingleSend(AnalyticsEvent event) {
    std::string error;
    if (world().GetSystem<engine::AnalyticsSdk>().LogEvent(event.Name, event.Parameters, &error)) {
        ++debugInfo_.totalEventsSent;
        LogLine("[OK] " + event.Name);
        co_return;
    }
    ++debugInfo_.failedEvents;
    debugInfo_.lastError = event.Name + ": " + error;
    LogLine("[FAIL] " + event.Name + ": " + error);
    // Real time: a paused game (time scale 0) does not hold its events back.
    co_await engine::WaitForSecondsRealtime(kRetryDelaySeconds);
    // The event joins at the back: with A and B waiting and A refused, B is sent before A is
    // retried.
    Enqueue(std::move(event));
    // A refused event sent outside a drain must not wait for a drain that may never come again:
    // start one, so it is retried like every other queued event.
    if (FirebaseInitializer::IsReady()) StartDrain();
}

engine::Routine AnalyticsManager::Drain() {
    if (isProcessingQueue_) co_return;
    isProcessingQueue_ = true;
    debugInfo_.isProcessingQueue = true;
    LogLine(fmt::format("[QUEUE] {0} events", eventQueue_.size()));
    while (!eventQueue_.empty()) {
        AnalyticsEvent event = std::move(eventQueue_.front());
        eventQueue_.pop_front();
        debugInfo_.eventsInQueue = int(eventQueue_.size());
        // Awaits the whole send, including the retry wait, so a refusal holds the drain that long;
        // the event is then back in the queue and the loop picks it up.
        co_await SingleSend(std::move(event));
        co_await engine::NextFrame();
    }
    isProcessingQueue_ = false;
    debugInfo_.isProcessingQueue = false;
    LogLine("[QUEUE] Done");
}

void AnalyticsManager::LogLine(const std::string& message) {
    debugInfo_.recentEvents.Add(world(), message);
    // The line stays in recentEvents even when there is no initializer to pass it to.
    if (FirebaseInitializer* initializer = FirebaseInitializer::Instance().Get()) initializer->LogMessage(message);
}

}  // namespace services
