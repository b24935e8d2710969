// Prefabs of the hub-era characters: the real player (capsule controller, every component of the
// character, the pogo stick's body and capsule, three body models, the umbrella and the zip-line
// handle, the camera pivot and the ladder eye), a bot, and the follow camera on the real player.
// The switches a scene sets (scenes 2 to 14) are in HubPlayerSwitches; the values the editor would
// hold are at the top of the source.
#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "hub_character/ControllerType.h"

namespace engine {
class CapsuleCollider;
class CharacterController;
class FollowCamera;
class GameObject;
class Rigidbody;
class Transform;
class World;
}  // namespace engine

namespace foundation {
class TextCatalog;
}

namespace hub {
class Bicycle;
class BicycleControlle;
class Combat;
class ControllerManager;
class InputsManager;
class NPCController;
class Parachute;
class Player;
class PlayerController;
class PlayerState;
class PogoStick;
class TorzanSlide;
}  // namespace hub

namespace scenes::prefabs {

// Layers of the hub-era scenes.
inline constexpr int kHubGroundLayer = 8;   // "Ground": what the characters stand on
inline constexpr int kHubLadderLayer = 9;   // "Ladder": ladder volumes
inline constexpr int kHubEntityLayer = 10;  // "Entity": characters and mobs that can burn
// What the real player's swings reach.
inline constexpr uint32_t kHubHitLayers = 1u << kHubEntityLayer;
// Names the layers above (any scene may call it; naming twice changes nothing).
void NameHubLayers();

// What a scene switches on the real player.
struct HubPlayerSwitches {
    bool onlyDefault = false;  // may only walk
    hub::ControllerType setControllerType = hub::ControllerType::None;  // the start type; None walks
    bool pogoNotUse = false;             // no pogo stick here
    bool pogoNotDisplayAndUse = false;   // no pogo button or key (code may still switch to it)
    bool bicycleNotUse = false;
    bool umbrellaNotUse = false;
    bool umbrellaPermissionUse = false;  // the umbrella without the saved unlock
    bool OnlyRun = false;                // always runs
    bool notRun = false;                 // the run button does nothing
    int jumpCount = 1;
};

struct HubPlayerSettings {
    engine::Vector3 position{0, 0, 0};  // feet, metres
    float yawDegrees = 0;
    HubPlayerSwitches switches;
};

// The parts of a built real player that scenes and tests wire up.
struct HubPlayerRig {
    engine::GameObject* root = nullptr;
    hub::Player* player = nullptr;
    hub::PlayerState* state = nullptr;
    hub::PlayerController* controller = nullptr;
    hub::InputsManager* input = nullptr;
    hub::ControllerManager* manager = nullptr;
    engine::CharacterController* capsule = nullptr;
    engine::Rigidbody* body = nullptr;                // the pogo stick's body
    engine::CapsuleCollider* pogoCapsule = nullptr;   // and its capsule
    hub::PogoStick* pogo = nullptr;
    hub::Bicycle* bicycle = nullptr;
    hub::BicycleControlle* ride = nullptr;
    hub::Parachute* umbrella = nullptr;
    hub::TorzanSlide* slide = nullptr;
    hub::Combat* combat = nullptr;  // holding the bare hands; the scene's WeaponManager sets it up
    engine::Transform* pivot = nullptr;  // the camera pivot the follow camera hangs on
    engine::GameObject* defaultView = nullptr;
    engine::GameObject* pogoView = nullptr;
    engine::GameObject* bicycleView = nullptr;
};

// The real player, tagged "Player" on the entity layer. Captions come from `texts` (the
// "texts/hub_character" catalogue). Its controllers' camera is the scene's main camera.
HubPlayerRig BuildHubRealPlayer(engine::World& world, const foundation::TextCatalog& texts,
                                const HubPlayerSettings& settings = {});

// A bot at `position` in the look of bot seat `lookIndex`: the character's root, state, movement
// and characteristics, a kinematic body with a capsule, an outline and a name label.
hub::Player* BuildHubBot(engine::World& world, engine::Vector3 position, int lookIndex = 0);

// Gives a bot of BuildHubBot the walking of the real player steered to a target (NPCController):
// a capsule controller in place of its capsule, the ground and ladder layers, a ladder eye.
hub::NPCController* AddBotLocomotion(hub::Player* bot);

// The follow camera on the player's pivot.
engine::FollowCamera* BuildHubCamera(engine::World& world, const HubPlayerRig& player);

}  // namespace scenes::prefabs
