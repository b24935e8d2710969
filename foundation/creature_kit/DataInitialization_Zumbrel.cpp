/*
 * Runs the scene's start-up calls in one pass, taking the first three targets from references and
 * searching the world for the last.
 */
#include "foundation/creature_kit/DataInitialization_Zumbrel.h"

#include "engine/core/World.h"
#include "foundation/creature_kit/PetsStartUp.h"
#include "foundation/kit/SettingsPanel.h"
#include "foundation/participant/PlayersManager_Zumbrel.h"
#include "foundation/wallets/SessionData.h"

namespace foundation {

void DataInitialization_Zumbrel::Init() {
    if (PlayersManager_Zumbrel* players = _playersManager.Get()) {
        // Names are read before the players are initialised; swapping these calls would set
        // players up ahead of that read.
        players->ReadNames();
        players->InitializationAllPlayers();
    }
    if (SettingsPanel* settings = _settings.Get()) settings->InitializationSettings();
    if (SessionData* session = _sessionData.Get()) session->InitializationSession();
    if (PetsStartUp* pets = world().FindObjectOfType<PetsStartUp>()) pets->InitializationPets();
}

}  // namespace foundation
