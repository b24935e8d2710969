#include "hub_world/DataInitialization.h"

#include "foundation/SessionData.h"
#include "foundation/SettingsPanel.h"
#include "foundation/ValueSystem.h"

namespace hub {

void DataInitialization::Initialization() {
    if (foundation::SettingsPanel* panel = settings.Get()) panel->InitializationSettings();
    if (foundation::ValueSystem* wallet = _valuySystem.Get()) wallet->InitializationBalance();
    if (foundation::SessionData* session = _sessionData.Get()) session->InitializationSession();
}

}  // namespace hub
