/*
 * Runs a one-time SDK start-up that ends in exactly one outcome, ready or failed. Awake claims the
 * single instance, starts the Watchdog coroutine and hands the SDK a callback; the answer goes
 * through OnDependencyCheck to Configure, or to Fail. Whichever outcome comes first sets
 * initCompleted_, and from then on a late answer or timeout does nothing. The ready flag and event
 * sit in a world system, so the static functions work without an instance. Once crash reporting is
 * set up, a log listener feeds error lines to ForwardErrorLine.
 */
#include "services/telemetry/FirebaseInitializer.h"

#include <exception>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PersistentInstance.h"
#include "engine/core/World.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/Clipboard.h"

namespace services {
namespace {

// The ready flag and event belong to the run, which is the world's life: a new world starts
// "not ready" again.
class ReportingReadiness final : public engine::WorldSystem {
public:
    using WorldSystem::WorldSystem;
    // Configure sets it and Fail clears it, each together with the instance's own isReadyLocal_.
    bool isReady = false;
    engine::Event<> onReady;
};

// The first `maxChars` characters of UTF-8 text, never cutting a character in two.
std::string_view CutToChars(std::string_view text, size_t maxChars) {
    size_t chars = 0;
    // Bytes of the form 10xxxxxx continue a character and are not counted. With a limit of 2,
    // "aéb" is cut at byte 3, where the third character starts, which leaves "aé" whole in its
    // three bytes.
    for (size_t i = 0; i < text.size(); ++i) {
        bool startsCharacter = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
        if (startsCharacter && chars++ == maxChars) return text.substr(0, i);
    }
    return text;
}

}  // namespace

bool FirebaseInitializer::IsReady() {
    engine::World* world = engine::World::Current();
    return world && world->GetSystem<ReportingReadiness>().isReady;
}

engine::Event<>& FirebaseInitializer::OnFirebaseReady() {
    // Gives callers a valid reference while no world exists; a listener added here is not carried
    // over to a world made later.
    static engine::Event<> withoutWorld;  // never raised
    engine::World* world = engine::World::Current();
    return world ? world->GetSystem<ReportingReadiness>().onReady : withoutWorld;
}

engine::AnalyticsSdk& FirebaseInitializer::Sdk() const { return world().GetSystem<engine::AnalyticsSdk>(); }

void FirebaseInitializer::LogMessage(std::string_view message) { debugInfo_.logMessages.Add(world(), message); }

std::string FirebaseInitializer::DebugLogText() const {
    std::string text = std::string(kDebugLogHeader) + "\n";
    for (const std::string& line : debugInfo_.logMessages.lines()) text += line + "\n";
    return text;
}

bool FirebaseInitializer::CopyLogsToClipboard() {
    // The text is built before the confirmation line is added, so the copied log does not contain
    // its own "copied" line.
    if (world().GetSystem<engine::Clipboard>().SetText(DebugLogText())) {
        LogMessage(fmt::format("{}[DEBUG] Logs copied to clipboard", kTag));
        engine::Log::Info("[DEBUG] Logs copied to clipboard", this);
        return true;
    }
    LogMessage(fmt::format("{}[DEBUG] The logs could not be copied to the clipboard", kTag));
    engine::Log::Warning("[DEBUG] The logs could not be copied to the clipboard", this);
    return false;
}

void FirebaseInitializer::TestCrash() {
    LogMessage(fmt::format("{}[TEST] Simulating crash...", kTag));
    throw std::runtime_error("Simulated crash from the debug log's test button");
}

void FirebaseInitializer::Awake() {
    // A copy that loses the claim leaves before it starts the watchdog or touches the SDK.
    if (!engine::ClaimPersistentInstance(instance_, this)) {
        isDuplicate_ = true;
        return;
    }
    LogMessage(fmt::format("{}Starting initialization.", kTag));
    debugInfo_.status = "Starting";

    // Keeps one start-up per instance: a second pass would run another watchdog and another
    // dependency check.
    if (isInitializing_ || initCompleted_ || isDestroyed_) return;
    isInitializing_ = true;
    initCompleted_ = false;
    StartCoroutine(Watchdog());

    std::string error;
    // The answer may arrive after this component is gone, so the callback holds a Ref and tests it
    // instead of capturing a raw pointer.
    engine::Ref<FirebaseInitializer> self(this);
    bool started = Sdk().CheckAndFixDependenciesAsync(
        [self](const engine::DependencyCheckResult& result) {
            if (FirebaseInitializer* initializer = self.Get()) initializer->OnDependencyCheck(result);
        },
        &error);
    // A check that could not start ends the start-up at once instead of waiting for the timeout.
    if (!started) Fail("Exception starting dependency check: " + error);
}

void FirebaseInitializer::OnDependencyCheck(const engine::DependencyCheckResult& result) {
    // A late answer after a failure or the watchdog's timeout changes nothing.
    if (initCompleted_ || isDestroyed_) return;
    using End = engine::DependencyCheckResult::End;
    if (result.end == End::Canceled) return Fail("Dependency check canceled");
    if (result.end == End::Faulted) return Fail("Dependency check faulted: " + result.error);

    // Stored only for a check that ran to its end; after a canceled or faulted one the debug info
    // keeps its default, UnavailableOther.
    debugInfo_.dependencyStatus = result.status;
    const char* statusName = engine::DependencyStatusName(result.status);
    LogMessage(fmt::format("{}Dependency status: {}", kTag, statusName));
    if (result.status != engine::AnalyticsDependencyStatus::Available)
        return Fail(fmt::format("Dependency issue: {}", statusName));
    Configure();
}

// An exception from switching analytics on ends in Fail. InitializeCrashlytics catches its own
// standard exceptions, so start-up can still reach "Ready" without crash reporting.
void FirebaseInitializer::Configure() {
    try {
        if (enableAnalytics) {
            Sdk().SetAnalyticsCollectionEnabled(true);
            LogMessage(fmt::format("{}Analytics enabled", kTag));
        }
        if (enableCrashlytics) InitializeCrashlytics();
    } catch (const std::exception& e) {
        return Fail(std::string("configure exception: ") + e.what());
    }

    // All state is set before the event is raised, so a listener that asks IsReady already gets
    // true. Setting initCompleted_ also ends the watchdog's loop.
    isInitializing_ = false;
    initCompleted_ = true;
    isReadyLocal_ = true;
    world().GetSystem<ReportingReadiness>().isReady = true;
    debugInfo_.status = "Ready";
    debugInfo_.initializationTime = DebugLogLines::LocalTimeText(world());
    LogMessage(fmt::format("{}Ready", kTag));
    try {
        OnFirebaseReady().Invoke();
    } catch (const std::exception& e) {
        // A listener's fault does not undo the ready state.
        engine::Log::Error(fmt::format("{}A listener of the ready event failed: {}", kTag, e.what()), this);
    }
}

void FirebaseInitializer::InitializeCrashlytics() {
    if (crashlyticsInitialized_) return;
    try {
        engine::AnalyticsSdk& sdk = Sdk();
        sdk.SetUncaughtExceptionsFatal(true);
        sdk.SetCustomKey("BuildVersion", engine::kAppVersion);
        sdk.SetCustomKey("Platform", engine::PlatformName());
        sdk.SetCustomKey("EngineVersion", engine::kEngineVersion);

        // Zero means no listener. An older one is removed first, since two of them would forward
        // each error line twice.
        if (logListener_) engine::Log::RemoveListener(logListener_);
        engine::Ref<FirebaseInitializer> self(this);
        logListener_ = engine::Log::AddListener([self](const engine::LogEntry& entry) {
            if (FirebaseInitializer* initializer = self.Get()) initializer->ForwardErrorLine(entry.level, entry.message);
        });
        // Set after the last setup step, so an exception before it leaves the flag false and
        // ForwardErrorLine stays silent.
        crashlyticsInitialized_ = true;
        LogMessage(fmt::format("{}Active", kCrashTag));
    } catch (const std::exception& e) {
        LogMessage(fmt::format("{}Init failed: {}", kCrashTag, e.what()));
        engine::Log::Error(fmt::format("{}Init failed: {}", kCrashTag, e.what()), this);
    }
}

// Passes on error lines only, and only while the instance is ready, so lines logged during
// start-up are not sent. The cut applies to the message before the tag is added: a 3000-character
// message becomes 2048 characters plus the 9 of "[Engine] ".
void FirebaseInitializer::ForwardErrorLine(engine::LogLevel level, const std::string& message) {
    if (!crashlyticsInitialized_ || !isReadyLocal_ || isDestroyed_ || level != engine::LogLevel::Error) return;
    // The engine's log lines carry no stack trace, so only the message is forwarded.
    Sdk().LogCrashLine(fmt::format("{}{}", kEngineLogTag, CutToChars(message, kMaxMessageChars)));
    ++debugInfo_.crashlyticsEventsSent;
}

// Checks the elapsed real time once per frame. With the default 12 seconds and a start at 3.0, the
// first check at 15.0 or later fails the start-up. It ends without effect once an outcome is set
// or the component is destroyed.
engine::Routine FirebaseInitializer::Watchdog() {
    const double start = Time().realtimeSinceStartup;
    while (!initCompleted_ && !isDestroyed_) {
        if (Time().realtimeSinceStartup - start >= dependencyTimeoutSeconds) {
            Fail("Dependency check timeout");
            co_return;
        }
        co_await engine::NextFrame();
    }
}

// Does nothing after an outcome is set, so a timeout cannot overwrite "Ready" and the first error
// stays in lastError.
void FirebaseInitializer::Fail(const std::string& error) {
    if (initCompleted_ || isDestroyed_) return;
    isInitializing_ = false;
    initCompleted_ = true;
    debugInfo_.status = "Failed";
    debugInfo_.lastError = error;
    isReadyLocal_ = false;
    world().GetSystem<ReportingReadiness>().isReady = false;
    LogMessage(fmt::format("{}{}", kTag, error));
    engine::Log::Warning(fmt::format("{}{}", kTag, error), this);
}

void FirebaseInitializer::OnApplicationPause(bool paused) {
    if (isDuplicate_) return;
    LogMessage(fmt::format("{}{}", kTag, paused ? "App paused" : "App resumed"));
}

void FirebaseInitializer::OnDestroy() {
    // Stops the watchdog and makes a late dependency answer return early.
    isDestroyed_ = true;
    if (logListener_) engine::Log::RemoveListener(logListener_);
    logListener_ = 0;
}

}  // namespace services
