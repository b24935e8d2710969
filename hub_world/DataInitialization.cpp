/*
 * Forwards start-up to four services in one straight pass and keeps no record of having done so,
 * so a second call repeats every present service's step. No step's outcome is checked before the
 * next one.
 */
#include "hub_world/DataInitialization.h"

#include "foundation/kit/SettingsPanel.h"
#include "foundation/wallets/SessionData.h"
#include "foundation/wallets/ValueSystem.h"
#include "hub_character/PlayersManager.h"

namespace hub {

void DataInitialization::Initialization() {
    if (foundation::SettingsPanel* panel = settings.Get()) panel->InitializationSettings();
    if (foundation::ValueSystem* wallet = _valuySystem.Get()) wallet->InitializationBalance();
    if (foundation::SessionData* session = _sessionData.Get()) session->InitializationSession();
    if (PlayersManager* players = _playersManager.Get()) players->InitializationAllPlayers();
}

}  // namespace hub
