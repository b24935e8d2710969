// Player: the root of every hub-era character (hub, courses, hide-and-seek, the killer scenes,
// coloured platforms): the one real player and every bot. It holds the character's other parts and
// offers what the rest of the game does to a character: teleports (to a point, to the spawn area,
// to the portal point, back from water), death and respawn, the killer-mode death, the
// hide-and-seek states (seeker, caught, out of the zone), the dance, combat and sit states, the
// bot's nickname label and the outline.
//
// ControllerState is the one switch of the character's physical presence: the capsule controller
// while walking or riding the bicycle, the physics body and its capsule on the pogo stick, the
// navigation agent of a bot. Every teleport goes through it.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/World.h"
#include "foundation/controls/InteractingPlayer.h"
#include "foundation/kit/AdditionalAttributes.h"
#include "hub_character/Neighbours.h"

namespace engine {
class Animator;
class AudioSource;
class CapsuleCollider;
class CharacterController;
class GameObject;
class NavMeshAgent;
class Outline;
class ParticleSystem;
class Rigidbody;
class Text;
class Transform;
}  // namespace engine

namespace hub {

class ControllerManager;
class PlayerCharacteristic;
class PlayerController;
class PlayerMovement;
class PlayerState;

class Player : public foundation::InteractingPlayer {
public:
    static constexpr float FALL_WATCH_SECONDS = 3.0f;  // three water falls within it: back to spawn
    static constexpr int FALLS_TO_SPAWN = 3;
    static constexpr float WATER_BACK_DISTANCE = 5.0f;  // metres behind the last grounded spot
    static constexpr float DEATH_ZONE_SECONDS = 5.0f;   // out of the hide-and-seek zone
    static constexpr float CAUGHT_EFFECT_HEIGHT = 1.0f; // metres above the feet

    // ---- scene values -------------------------------------------------------------------------
    engine::Ref<engine::GameObject> player;  // the object teleports move (this object when unset)
    AdditionalAttributes additionalAttributes;
    float bounsSpeed = 0;  // bonus shown beside the speed (spelled so in the game)
    int sessionWins = 0;   // kept for the scenes; nothing reads it
    int gender = 0;        // Gender: None 0, Man 1, Women 2, Unisex 3
    engine::Ref<engine::Animator> animator;
    engine::Ref<PlayerState> playerState;
    engine::Ref<PlayerCharacteristic> playerCharacteristics;
    engine::Ref<PlayerMovement> playerMovement;
    engine::Ref<engine::Behaviour> clothPlayer;  // the clothes dresser
    engine::Prefab caughtEffect;                 // spawned when caught in hide-and-seek
    engine::Ref<engine::Text> attribute_speed_view;  // optional speed display
    engine::Ref<engine::Transform> checkpoint;       // the last course checkpoint reached
    std::vector<engine::Ref<engine::Transform>> petsPoints;
    float _danceDelay = 1;      // seconds between two dance quest points
    float _lastDanceDelay = 0;  // game time of the last one
    engine::Ref<engine::Text> nickname;  // a bot's name label
    bool isCaptured = false;
    bool isSeeker = false;
    engine::Ref<engine::GameObject> _deathPanelTimer;  // the real player's out-of-zone panel
    engine::Ref<engine::Text> _timerText;              // its countdown, optional
    bool playerInDeathZone = false;
    engine::Ref<engine::ParticleSystem> _stunParticle;  // played on a death, optional
    engine::AudioClipPtr _stunSound;
    int killedMobs = 0;  // mobs killed in the current killer round
    engine::Ref<engine::Transform> _portalPoints;  // TeleportToPortals goes there

    // ---- state --------------------------------------------------------------------------------
    engine::Vector3 lastGroundPosition{0, 0, 0};  // the real player's last grounded spot
    engine::Vector3 lastGroundForward{0, 0, 1};   // and its facing there
    int deathCount = 0;  // water falls within the running watch

    // ---- taken when the object is created ---------------------------------------------------------
    engine::Ref<engine::CharacterController> _controller;
    engine::Ref<PlayerController> playerController;
    engine::Ref<ControllerManager> controllerManager;
    engine::Ref<engine::Behaviour> npcController;  // bots
    engine::Ref<engine::Behaviour> npcHS;          // bots in hide-and-seek
    engine::Ref<engine::Behaviour> health;
    engine::Ref<engine::Behaviour> morphController;
    engine::Ref<engine::Behaviour> combatNPC;
    engine::Ref<engine::NavMeshAgent> agent;  // bots
    engine::Ref<engine::Outline> _outline;
    engine::Ref<engine::AudioSource> _audioSource;
    engine::Ref<engine::Rigidbody> _rigidbody;              // the pogo stick's body (real player)
    engine::Ref<engine::CapsuleCollider> _capsuleCollider;  // its capsule

    // ---- teleports ----------------------------------------------------------------------------
    // Presence off, the character to the point, presence on; for the real player no prompt is
    // left behind.
    void TeleportPlayer(engine::Vector3 position);
    void TeleportPlayer(float x, float y, float z) override { TeleportPlayer(engine::Vector3{x, y, z}); }
    // A random point of the spawn area's bounds (x first, then z), on its bottom face.
    void TeleportToSpawn();
    void TeleportToPortals();
    // Back from water: 5 m behind the last grounded spot; three falls within 3 s send the player
    // to the spawn area.
    void WaterTeleport();
    // To the checkpoint (or the spawn area), with the stun effect and sound.
    void Death();
    // To the checkpoint (or the spawn area), quietly.
    void Respawn();
    // The killer-mode death: a bot rejoins at the spawn area; the real player, when killed
    // (`forwardKill`), loses the round and leaves the field.
    void KillerDeath(bool forwardKill);

    // Switches the physical presence of the current controller type off or on.
    void ControllerState(bool value);

    // ---- hide-and-seek ------------------------------------------------------------------------
    // Out of the zone: the real player's panel and 5 s countdown (which ends the round).
    void SetDeathZone(bool state);
    void Caught();
    void SetSeeker(bool seeker);
    void SetCaptured(bool captured) { isCaptured = captured; }
    void SetOutline(bool state);

    // ---- labels and states --------------------------------------------------------------------
    void SetNickname(const std::string& name);  // bots only
    void SetStateNickname(bool state);          // bots only
    void SetDanceState(bool state);
    void SetCombatState(bool isCombat);
    // Dresses the character in outfit `id` for its `gender` (with a ClothPlayer).
    void SetCloth(int id);
    // Sits on the point: walking pauses 0.5 s and the first move stands the character up.
    void SitDown(const engine::Transform& sitPoint);
    void InitializationPlayer();  // the saved gender
    void InitializationNPC() {}
    void UpdateDisplayAttribute();

    // The running fall watch and death countdown, for tests and tools.
    bool fallWatchRunning() const { return bool(fallWatch_); }
    bool deathCountdownRunning() const { return bool(deathCountdown_); }

    void Awake() override;
    void Update() override;

private:
    engine::Transform* Root() const;
    engine::Routine FallWatch();
    engine::Routine DeathCountdown();

    engine::RoutineHandle fallWatch_;
    engine::RoutineHandle deathCountdown_;
};

}  // namespace hub
