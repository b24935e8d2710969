// DataInitialization_Zumbrel: the start-up of the creature scenes. When it starts (after every
// object of the scene has been created, so the managers' instances exist) it brings the scene's
// services up from the save record in a fixed order: the players (bot nicknames first), the
// settings panel, the session's pet list, then the pets the real player wears (the scene's pet
// keeper, when it has one). A reference left empty skips its step.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace foundation {

class PlayersManager_Zumbrel;
class SessionData;
class SettingsPanel;

class DataInitialization_Zumbrel final : public engine::Behaviour {
public:
    engine::Ref<PlayersManager_Zumbrel> _playersManager;
    engine::Ref<SettingsPanel> _settings;
    engine::Ref<SessionData> _sessionData;

    // The steps in order: ReadNames and InitializationAllPlayers, InitializationSettings,
    // InitializationSession, the pet keeper's InitializationPets.
    void Init();
    void Start() override { Init(); }
};

}  // namespace foundation
