#include "hub_world/DataInitialization.h"

#include "foundation/kit/SettingsPanel.h"
#include "foundation/wallets/SessionData.h"
#include "foundation/wallets/ValueSystem.h"

namespace hub {

void DataInitialization::Initialization() {
    if (foundation::SettingsPanel* panel = settings.Get()) panel->InitializationSettings();
    if (foundation::ValueSystem* wallet = _valuySystem.Get()) wallet->InitializationBalance();
    if (foundation::SessionData* session = _sessionData.Get()) session->InitializationSession();
}

}  // namespace hub
