// The start-up of the Zumbrel scenes: when it starts it initialises the scene's managers in a
// fixed order, each only when it is set: the players registry (bot nicknames, then every
// participant), the settings page, the session data, then the pets.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace foundation {

class PlayersManager_Zumbrel;
class SessionData;

class DataInitialization_Zumbrel : public engine::Behaviour {
public:
    engine::Ref<PlayersManager_Zumbrel> _playersManager;
    engine::Ref<SessionData> _sessionData;
    // The settings page and the pet inventory join here, between the registry and the session
    // data and after it, once the scenes hold them.

    void Init();

    void Start() override { Init(); }
};

}  // namespace foundation
