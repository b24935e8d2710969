// The boot scene's telemetry objects: crash and analytics start-up, and the analytics sender.
// Both keep themselves across scene loads.
#pragma once

namespace engine {
class World;
class GameObject;
}  // namespace engine

namespace services {

// Makes the "FirebaseInitializer" and "AnalyticsManager" objects (in that order, so the sender's
// first lines reach the start-up's debug log) and returns the second.
engine::GameObject* CreateTelemetryServices(engine::World& world);

}  // namespace services
