// Player_Zumbrel: the root of every participant of the creature scenes and the tower climb, the
// real player and each bot alike. It tells the two apart (`thisRealPlayer`), holds the
// participant's name, base, hand, pets, competition money and income multiplier, and offers what
// other parts of the game do to a participant: speed and jump changes, teleports and respawn, and
// the push that throws it into a ragdoll and stands it up again 3.5 s later.
//
// The real player carries a CharacterController and a PlayerController_Zumbrel; a bot carries its
// navigation agent and bot controller instead (`agent`, `npcController`), which the push switches
// off and on.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/kit/AdditionalAttributes.h"

namespace engine {
class Animator;
class AudioSource;
class CharacterController;
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace minigames {
class PetPoints;
}

namespace zumbrel {

class Base_Zumbrel;
class Combat_Zumbrel;
class PlayerCharacteristic_Zumbrel;
class PlayerController_Zumbrel;
class PlayerMovement_Zumbrel;
class PlayerState_Zumbrel;
class RagdollHelper;

class Player_Zumbrel : public engine::Behaviour {
public:
    // Money every participant starts a competition with.
    static constexpr int START_LOCAL_MONEY = 5000;
    // Seconds a push keeps a participant down.
    static constexpr float STAND_UP_DELAY_SECONDS = 3.5f;
    // Impulse of a push on every body of the ragdoll, whatever the attacker asks.
    static constexpr float PUSH_IMPULSE = 100.0f;

    // ---- scene values -------------------------------------------------------------------------
    engine::Ref<engine::GameObject> player;  // the root teleports move (this object when unset)
    hub::AdditionalAttributes additionalAttributes;  // `speed` is added to the default move speed
    bool thisRealPlayer = false;
    engine::Vector3 spwanPosition{0, 0, 0};  // respawn point (spelled so in the game)
    std::string nickname;
    engine::Ref<engine::Text> _nicknameView;  // name label over a bot, optional
    engine::Ref<engine::Text> nicknameTable;  // name in a table, optional
    engine::Ref<engine::Transform> hand;      // where hand-held items go
    engine::Ref<Base_Zumbrel> mainBase;       // the participant's base
    engine::Ref<Combat_Zumbrel> combat;
    std::vector<engine::Ref<minigames::PetPoints>> petsPoints;
    engine::Ref<engine::Transform> _base;  // teleport targets of the on-screen buttons
    engine::Ref<engine::Transform> _shop;
    bool thisX2Speed = false;  // doubles the speed UpdateDisplayAttribute applies

    // A bot's movers, switched off while it lies as a ragdoll (its navigation agent and its bot
    // controller); unused for the real player.
    engine::Ref<engine::Behaviour> npcController;
    engine::Ref<engine::Behaviour> agent;

    // ---- taken when the object is created ---------------------------------------------------------
    engine::Ref<engine::CharacterController> _controller;       // real player only
    engine::Ref<PlayerController_Zumbrel> playerController;     // real player only
    engine::Ref<engine::Animator> animator;
    engine::Ref<PlayerState_Zumbrel> playerState;
    engine::Ref<PlayerCharacteristic_Zumbrel> playerCharacteristics;
    engine::Ref<PlayerMovement_Zumbrel> playerMovement;
    engine::Ref<engine::AudioSource> _audioSource;
    engine::Ref<RagdollHelper> ragdollHelper;

    // ---- state ----------------------------------------------------------------------------------
    int localMoney = 0;      // money in the competition; START_LOCAL_MONEY from first activation
    float defaultJump = 10;  // the jump strength as it was when the object was created
    float multiplier = 0;    // sum of the equipped pets' multipliers

    // Raised when a push throws the participant down, before the impulse: what it carries drops
    // back to its slot, and a bot gives up its chase.
    engine::Event<> knockedDown;

    // ---- set-up by the players registry -----------------------------------------------------------
    // The real player: named after the device language ("당신", "Вы", "Siz", else "You").
    void InitializationPlayer();
    // A bot, named `nick` (shown on its labels).
    void InitializationNPC(std::string nick);

    // ---- movement changes (the last call decides) -------------------------------------------------
    // Jump strength doubled (on) or back to its default (off).
    void SetX2Jump(bool state);
    // Move speed of (default + extra speed) x2 when on, x1 when off.
    void SetX2Speed(bool state);
    // The same base x0.75 when on (carrying), x1 when off.
    void SetSlowSpeed(bool state);
    // Move speed of the base, x2 when `thisX2Speed`; the argument changes nothing.
    void UpdateDisplayAttribute(bool needSave);
    // `multiplier` = the sum of the pets on the pet points.
    void UpdatePetsCharacteristics();
    // The default move speed plus the extra speed.
    float BaseSpeed() const;

    // ---- places ---------------------------------------------------------------------------------
    // Controller off, the root to `position`, controller on.
    void TeleportPlayer(engine::Vector3 position);
    void TeleportBase();
    void TeleportShop();
    void Fall();
    void Respawn();
    // Enables or disables the real player's character controller; nothing for a bot.
    void ControllerState(bool value);

    // ---- pushes ---------------------------------------------------------------------------------
    // Thrown into a ragdoll away from the attacker (impulse always PUSH_IMPULSE); ignored while a
    // ragdoll already.
    void Push(engine::Vector3 attackerPosition, float force, bool byRealPlayer);
    // Animator, controller (or agent) off, ragdoll on; stands up after 3.5 s of scaled time.
    void EnableRagdoll();
    void StandUp();

    void Awake() override;
    void Start() override;

private:
    engine::Routine StandUpLater();
    void ApplySpeed(float speed);
    engine::Transform* RootTransform() const;
};

}  // namespace zumbrel
