/*
 * Creates one game object per telemetry component, start-up first, and hands back only the
 * sender's object.
 */
#include "services/telemetry/TelemetryServices.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "services/telemetry/AnalyticsManager.h"
#include "services/telemetry/FirebaseInitializer.h"

namespace services {

engine::GameObject* CreateTelemetryServices(engine::World& world) {
    // This object is not returned; other code reaches its component through
    // FirebaseInitializer::Instance().
    world.CreateGameObject("FirebaseInitializer")->AddComponent<FirebaseInitializer>();
    engine::GameObject* analytics = world.CreateGameObject("AnalyticsManager");
    analytics->AddComponent<AnalyticsManager>();
    return analytics;
}

}  // namespace services
