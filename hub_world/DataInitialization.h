// DataInitialization: the start-up of the hub-era scenes. When it starts (after every object of
// the scene has been created, so the services' instances exist) it brings the scene's services up
// from the save record in a fixed order: the settings panel, the wallet's texts, then the
// session's pet list, then the players registry (the real player takes the saved gender). A
// reference left empty skips its step.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace foundation {
class SessionData;
class SettingsPanel;
class ValueSystem;
}  // namespace foundation

namespace hub {

class PlayersManager;

class DataInitialization final : public engine::Behaviour {
public:
    engine::Ref<foundation::SettingsPanel> settings;
    engine::Ref<foundation::ValueSystem> _valuySystem;  // the game's spelling
    engine::Ref<foundation::SessionData> _sessionData;
    engine::Ref<PlayersManager> _playersManager;

    // The steps in order: InitializationSettings, InitializationBalance, InitializationSession,
    // InitializationAllPlayers.
    void Initialization();
    void Start() override { Initialization(); }
};

}  // namespace hub
