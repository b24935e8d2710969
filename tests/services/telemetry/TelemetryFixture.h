// A world with the telemetry services of the boot scene and a steerable analytics SDK stand-in.
#pragma once

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/platform/AnalyticsSdk.h"
#include "services/telemetry/AnalyticsManager.h"
#include "services/telemetry/FirebaseInitializer.h"
#include "services/telemetry/TelemetryServices.h"
#include "tests/support/TestWorld.h"

namespace telemetry_test {

class TelemetryFixture {
protected:
    engine::AnalyticsSdk& sdk() { return tw->GetSystem<engine::AnalyticsSdk>(); }
    engine::AnalyticsSdk::Settings& sdkSettings() { return sdk().settings(); }

    // Makes both services (the SDK answers after sdkSettings().dependencyDelaySeconds).
    void CreateServices() {
        services::CreateTelemetryServices(tw.world());
        initializer = services::FirebaseInitializer::Instance().Get();
        analytics = services::AnalyticsManager::Instance().Get();
    }
    // Services made and the SDK ready.
    void CreateReadyServices() {
        sdkSettings().dependencyDelaySeconds = 0;
        CreateServices();
        tw.Frames(1);
    }

    // Names of the events the SDK has recorded, oldest first.
    std::vector<std::string> SentEvents() {
        std::vector<std::string> names;
        for (const auto& record : sdk().journal())
            if (record["type"] == "event") names.push_back(record["name"].get<std::string>());
        return names;
    }
    // Lines of the sender's debug log without their time stamps.
    std::vector<std::string> AnalyticsLines() {
        std::vector<std::string> lines;
        for (const std::string& line : analytics->debugInfo().recentEvents.lines()) lines.push_back(line.substr(11));
        return lines;
    }
    int CountLine(const std::string& text) {
        int n = 0;
        for (const std::string& line : AnalyticsLines()) n += line == text;
        return n;
    }

    testing_support::TestWorld tw;
    services::FirebaseInitializer* initializer = nullptr;
    services::AnalyticsManager* analytics = nullptr;
};

}  // namespace telemetry_test
