// Prefabs of the creature scenes' participants: the real player (capsule controller, the
// character's components, its input and the camera pivot), a bot, and the follow camera that
// hangs on the real player. The values at the top of the source are this game's choices.
#pragma once

#include "engine/core/Math.h"

namespace engine {
class CharacterController;
class FollowCamera;
class GameObject;
class Transform;
class World;
}  // namespace engine

namespace foundation {
class CharacterFigure;
}

namespace zumbrel {
class CameraDistanceController_Zumbrel;
class InputsManager_Zumbrel;
class PlayerController_Zumbrel;
class Player_Zumbrel;
}  // namespace zumbrel

namespace scenes::prefabs {

// The participants' layers: the bots are on "Player", the real player on "RealPlayer", a layer of
// his own, so that his own laser walls let him through and still stop every bot. Melee hits and
// the bots' reach test look at both (Combat_Zumbrel::ParticipantsMask).
inline constexpr int kPlayerLayer = 8;
inline constexpr int kRealPlayerLayer = 27;

// Puts a participant's root on its layer: the real player's own, or the bots' shared one.
void SetParticipantLayer(engine::GameObject* root, bool real);

struct ZumbrelPlayerSettings {
    engine::Vector3 position{0, 0, 0};  // feet, metres
    float yawDegrees = 0;
    float capsuleHeight = 1.8f;  // metres, tip to tip
    float capsuleRadius = 0.4f;  // metres
    float pivotHeight = 1.5f;    // camera pivot above the feet, metres
    int jumpCount = 1;           // jumps after touching ground
};

// The parts of a built real player that scenes and tests wire up.
struct ZumbrelPlayerRig {
    engine::GameObject* root = nullptr;
    zumbrel::Player_Zumbrel* player = nullptr;
    zumbrel::PlayerController_Zumbrel* controller = nullptr;
    zumbrel::InputsManager_Zumbrel* input = nullptr;
    engine::CharacterController* capsule = nullptr;
    engine::Transform* pivot = nullptr;  // `_playerCenter`: the follow camera hangs on it
    foundation::CharacterFigure* figure = nullptr;  // the drawn person; its hold point is the hand
};

// The real player, tagged "Player", able to walk (canMove set) from `settings.position`. Its
// controller's camera is the scene's main camera when there is one.
ZumbrelPlayerRig BuildZumbrelRealPlayer(engine::World& world, const ZumbrelPlayerSettings& settings = {});

// A bot participant at `position`: the character's root, state and movement with a kinematic
// body and a capsule collider, no input and no controller: its navigation agent moves it where
// its brain (NPCController_Zumbrel) sends it, and it swings its own bat (CombatNPC_Holder). Its
// figure wears the colours of BotLook(`lookIndex`), so bots tell apart.
zumbrel::Player_Zumbrel* BuildZumbrelBot(engine::World& world, engine::Vector3 position, int lookIndex = 0);

struct ZumbrelCameraRig {
    engine::FollowCamera* follow = nullptr;
    zumbrel::CameraDistanceController_Zumbrel* distance = nullptr;
};

// The follow camera on the player's pivot (8 m behind it) with its distance controller.
ZumbrelCameraRig BuildZumbrelCamera(engine::World& world, const ZumbrelPlayerRig& player);

}  // namespace scenes::prefabs
