// Brings up the analytics and crash-reporting SDK once per run: starts its dependency check under
// a real-time watchdog, and on success switches analytics collection on, sets up crash reporting
// (fatal uncaught exceptions, custom keys, forwarding of the game's error lines) and announces
// that the SDK is ready. The analytics queue waits on IsReady and OnFirebaseReady. A failure or a
// timeout is final for the run: the flag stays false and the queue keeps collecting.
//
// One persistent instance lives in the boot scene and survives scene loads; a later copy destroys
// itself without starting anything.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/platform/AnalyticsSdk.h"
#include "services/telemetry/DebugLogLines.h"

namespace services {

class FirebaseInitializer final : public engine::Behaviour {
public:
    // Tags at the start of this component's log lines, and before forwarded error lines.
    static constexpr std::string_view kTag = "[Firebase] ";
    static constexpr std::string_view kCrashTag = "[Crashlytics] ";
    static constexpr std::string_view kEngineLogTag = "[Engine] ";
    static constexpr std::string_view kDebugLogHeader = "=== FIREBASE DEBUG LOG ===";
    // Forwarded error lines are cut to this many characters.
    static constexpr size_t kMaxMessageChars = 2048;

    struct DebugInfo {
        std::string status = "Not Initialized";  // then "Starting", then "Ready" or "Failed"
        std::string lastError = "None";
        engine::AnalyticsDependencyStatus dependencyStatus = engine::AnalyticsDependencyStatus::UnavailableOther;
        std::string initializationTime;  // local "HH:mm:ss" of success
        int crashlyticsEventsSent = 0;   // error lines forwarded to the crash log
        DebugLogLines logMessages{100};
    };

    // The single instance; empty before it is created.
    static engine::Ref<FirebaseInitializer> Instance() { return instance_; }
    // The SDK is ready for events (false until a start-up of this run succeeded).
    static bool IsReady();
    // Raised once when start-up succeeds.
    static engine::Event<>& OnFirebaseReady();

    float dependencyTimeoutSeconds = 12;  // real seconds the dependency check may take
    bool enableAnalytics = true;
    bool enableCrashlytics = true;

    const DebugInfo& debugInfo() const noexcept { return debugInfo_; }
    bool isReadyLocal() const noexcept { return isReadyLocal_; }
    bool isInitializing() const noexcept { return isInitializing_; }
    bool initCompleted() const noexcept { return initCompleted_; }
    bool crashlyticsInitialized() const noexcept { return crashlyticsInitialized_; }

    // Appends "[HH:mm:ss] message" to the debug log (the analytics queue mirrors its lines here).
    void LogMessage(std::string_view message);
    // The debug log as one text for copying: a header line, then every line.
    std::string DebugLogText() const;
    // Developer button: logs and throws, so that the crash path can be seen end to end.
    void TestCrash();
    // Puts DebugLogText on the system clipboard and logs "[DEBUG] Logs copied to clipboard"; a
    // failed write is logged as such. True when the text reached the clipboard.
    bool CopyLogsToClipboard();

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    void OnDependencyCheck(const engine::DependencyCheckResult& result);
    void Configure();
    void InitializeCrashlytics();
    void Fail(const std::string& error);
    void ForwardErrorLine(engine::LogLevel level, const std::string& message);
    engine::Routine Watchdog();
    engine::AnalyticsSdk& Sdk() const;

    inline static engine::Ref<FirebaseInitializer> instance_;

    DebugInfo debugInfo_;
    bool isReadyLocal_ = false;
    bool isInitializing_ = false;
    bool initCompleted_ = false;
    bool isDestroyed_ = false;
    bool crashlyticsInitialized_ = false;
    bool isDuplicate_ = false;
    uint64_t logListener_ = 0;
};

}  // namespace services
