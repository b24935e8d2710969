// PlayersManager_Zumbrel: the registry of a creature scene's participants. It lists every
// Player_Zumbrel of the scene in a fixed order, knows which one the device's player controls,
// gives every bot a nickname from the resource "names" and starts every participant when the
// scene starts. Much of the mode reaches the real player through `instance->realPlayer`.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "foundation/targets/RewardTargets.h"

namespace zumbrel {
class Player_Zumbrel;
}

namespace foundation {

class PlayersManager_Zumbrel : public engine::Behaviour, public services::IPlayersManager_Zumbrel {
public:
    // The scene's registry; empty before its object is created and after its scene is gone.
    inline static engine::Ref<PlayersManager_Zumbrel> instance;

    // The device's player; set by InitializationAllPlayers.
    engine::Ref<zumbrel::Player_Zumbrel> realPlayer;
    // Every participant of the scene, in the scene's order.
    std::vector<engine::Ref<zumbrel::Player_Zumbrel>> allPlayers;
    // The nicknames read from the resource "names".
    std::vector<std::string> playersNicknames;
    // Where resources are read from (the game's data folder unless a scene or test says).
    std::filesystem::path dataDirectory;

    // Reads the resource "names" into `playersNicknames`; when it cannot be read, logs
    // "Файл не найден!" and keeps the list it had.
    void ReadNames();
    // Walks `allPlayers` in order: the one marked as the real player (the last, when several
    // are) becomes `realPlayer`; each so marked starts as the player, every other one as a bot
    // with a random nickname.
    void InitializationAllPlayers();
    // Starts `realPlayer` alone.
    void InitializationOnlyPlayer();

    // A nickname drawn uniformly from the list (two bots may share one); "Bot" when the list is
    // empty, with a warning once.
    static std::string GetRandomNickName();
    std::string _GetRandomNickName();
    // The real player's world position (zero without a registry or real player).
    static engine::Vector3 GetRealPlayerPosition();
    engine::Vector3 _GetRealPlayerPosition() const;
    // Every participant (empty without a registry).
    static const std::vector<engine::Ref<zumbrel::Player_Zumbrel>>& GetAllPlayers();
    const std::vector<engine::Ref<zumbrel::Player_Zumbrel>>& _GetAllPlayers() const { return allPlayers; }

    // The real player's base, for the rewarded locks and openings; null without one.
    services::IBase_Zumbrel* RealPlayerMainBase() const override;

    void Awake() override;
    void Start() override;

private:
    bool warnedEmptyList_ = false;
};

}  // namespace foundation
