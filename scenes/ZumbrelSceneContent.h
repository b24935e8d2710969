// The Zumbrel mode's own content of build index 15: the bonuses, the creature market with its
// catalogue, the real player's base (18 slots) and one base for each of the bot seats, each bot
// waiting at its base. The scene's builder makes the stage, the participants and the interface
// first and hands them over.
#pragma once

#include <vector>

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace foundation {
class ValueSystem_Zumbrel;
}

namespace zumbrel {
class Base_Zumbrel;
class Player_Zumbrel;
class SessionInfo;
class ZumbrelManager;
}  // namespace zumbrel

namespace scenes {

struct ZumbrelSceneActors {
    zumbrel::Player_Zumbrel* realPlayer = nullptr;
    std::vector<zumbrel::Player_Zumbrel*> bots;      // get the bot bases in order
    foundation::ValueSystem_Zumbrel* wallet = nullptr;  // gets the market's no-money notice
};

struct ZumbrelSceneContent {
    zumbrel::ZumbrelManager* manager = nullptr;
    zumbrel::SessionInfo* session = nullptr;  // this scene's copy (it gives way to a living one)
    zumbrel::Base_Zumbrel* playerBase = nullptr;
    std::vector<zumbrel::Base_Zumbrel*> botBases;  // eight, the first ones owned by the bots given
    engine::GameObject* ladder = nullptr;          // up the climbing tower (the real player climbs it)
};

ZumbrelSceneContent BuildZumbrelSceneContent(engine::World& world, const ZumbrelSceneActors& actors);

}  // namespace scenes
