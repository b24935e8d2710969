#include "foundation/DataInitialization_Zumbrel.h"

#include "foundation/PlayersManager_Zumbrel.h"
#include "foundation/SessionData.h"

namespace foundation {

void DataInitialization_Zumbrel::Init() {
    if (PlayersManager_Zumbrel* players = _playersManager.Get()) {
        players->ReadNames();
        players->InitializationAllPlayers();
    }
    if (SessionData* session = _sessionData.Get()) session->InitializationSession();
}

}  // namespace foundation
