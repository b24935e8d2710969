// PlayersManager: the registry of one hub-era scene's characters. It knows the real player and every
// bot (in the fixed order the scene gives), gives the bots random nicknames from the text resource
// "names", finds the real player's position, answers the hide-and-seek queries (hiders, seekers, a
// random bot) and switches the reveal outline of the hiders. The spawn area's bounds are where
// Player::TeleportToSpawn draws its points.
//
// The nickname list is the resource split on line feeds, empty entries kept (the shipped list has
// none, so no bot goes nameless).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Renderer;
}

namespace hub {

class Player;

class PlayersManager : public engine::Behaviour {
public:
    // The scene's registry; empty before its object is created and after its scene is gone.
    inline static engine::Ref<PlayersManager> instance;

    engine::Ref<Player> realPlayer;             // set by InitializationAllPlayers
    std::vector<engine::Ref<Player>> allPlayers;  // the real player and the bots, in scene order
    engine::Ref<engine::Renderer> spawnRenderer;  // the spawn area
    std::vector<std::string> nicknames;
    std::filesystem::path dataDirectory;  // where "names" is read from; the game's data folder when empty

    // The resource's text split on line feeds, empty entries kept.
    static std::vector<std::string> SplitNames(std::string_view text);

    // Loads "names" into `nicknames`; a missing resource logs an error and leaves them empty.
    void ReadNames();
    // The real player (the first with thisRealPlayer) gets InitializationPlayer, the bots
    // InitializationNPC.
    void InitializationAllPlayers();
    void InitializationOnlyPlayer();

    // Through the scene's instance (a zero position, empty lists, null without one).
    static engine::Vector3 GetRealPlayerPosition();
    static const std::vector<engine::Ref<Player>>& GetAllPlayers();
    static Player* GetRandomNPC();
    static std::vector<Player*> GetAllHiddingPlayers();
    static std::vector<Player*> GetAllSeekerPlayers();
    // Outlines every hiding bot that is not captured (on or off).
    static void ObviousDust(bool state);

    engine::Vector3 _GetRealPlayerPosition() const;
    Player* _GetRandomNPC() const;
    std::vector<Player*> _GetAllHiddingPlayers() const;
    std::vector<Player*> _GetAllSeekerPlayers() const;
    void _ObviousDust(bool state) const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace hub
