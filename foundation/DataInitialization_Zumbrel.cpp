/*
 * Runs the scene's start-up steps one after another and passes over a manager whose reference is
 * empty.
 */
#include "foundation/DataInitialization_Zumbrel.h"

#include "foundation/PlayersManager_Zumbrel.h"
#include "foundation/SessionData.h"
#include "foundation/SettingsPanel.h"

namespace foundation {

void DataInitialization_Zumbrel::Init() {
    if (PlayersManager_Zumbrel* players = _playersManager.Get()) {
        // The names are read first, so they are there before the participants are initialised.
        players->ReadNames();
        players->InitializationAllPlayers();
    }
    if (SettingsPanel* settings = _settings.Get()) settings->InitializationSettings();
    if (SessionData* session = _sessionData.Get()) session->InitializationSession();
}

}  // namespace foundation
