// The killer survival mode: the lobby (build index 6) and the arena (build index 7).
//
// Lobby: the player starts at the origin facing +z. Four portals stand in a row 12 m ahead, each
// open while the equipped weapon's level lies in its range: difficulty 1 straight ahead (levels 1
// and 2), 2 at x = 7 (3 to 7), 3 at x = -7 (8 to 12), 4 at x = 14 (13 and up). Two box sellers
// stand 4 m ahead, the default box (coins) at x = -5 and the advanced box (diamonds) at x = 5.
//
// Arena: the player starts at the origin with five bots around; mobs come out of two areas, at
// (-15, 0, 15) and (15, 0, -15). The round lasts 90 s; the board at the top right ranks everyone
// by mobs killed; the reward panel's button goes back to the lobby.
#pragma once

#include "engine/core/Math.h"

namespace engine {
class World;
}

namespace scenes {

struct KillerPortalLayout {
    int hardLvl;
    int minLvl;
    int maxLvl;
    float x;
};
inline constexpr KillerPortalLayout kKillerPortals[] = {{1, 1, 2, 0}, {2, 3, 7, 7}, {3, 8, 12, -7}, {4, 13, 9999, 14}};
inline constexpr float kKillerPortalZ = 12;
inline const engine::Vector3 kDefaultBoxSeller{-5, 0, 4};
inline const engine::Vector3 kAdvancedBoxSeller{5, 0, 4};
inline constexpr int kDefaultBoxPrice = 500;   // coins
inline constexpr int kAdvancedBoxPrice = 10;   // diamonds

void BuildKillerLobbyScene(engine::World& world);
void BuildKillerArenaScene(engine::World& world);

}  // namespace scenes
