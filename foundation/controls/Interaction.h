// Interaction: the base of the hub-era scenes' interactable world objects (dialog triggers, portal
// stands, sticker points, upgrade boxes). When the real player walks into its trigger it claims
// the scene's one prompt (InteractionManager) with its caption; the prompt's button runs Action.
// While the player stays inside, a re-check every 0.25 s of game time claims the prompt again
// (with `playerCollider` set), so it comes back after another object let it go.
//
// The prompt serves the real player alone: a bot walking in or out of the trigger is remembered as
// `_playerInTrigger` but never takes, keeps or clears the player's prompt.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/controls/InteractingPlayer.h"
#include "foundation/controls/TriggerOccupants.h"
#include "foundation/texts/LanguageDirectory.h"

namespace engine {
class Collider;
}

namespace foundation {

class Interaction : public engine::Behaviour {
public:
    // Seconds between two re-checks of the prompt while the real player is inside.
    static constexpr float RECHECK_SECONDS = 0.25f;

    bool canInteraction = true;   // accepts the prompt and its action
    bool turnOffAfterUse = false; // the base Action clears canInteraction
    LanguageDirectory title;      // the caption
    // Where the prompt hangs, relative to the object's position; zero keeps the prompt's offset.
    engine::Vector3 offset{0, 0, 0};
    // The real player's collider, handed to ShowInteraction by the re-check (scene data; without
    // it the re-check never shows the prompt again).
    engine::Ref<engine::Collider> playerCollider;
    // The last character, real or bot, that came in and is still inside.
    engine::Ref<InteractingPlayer> _playerInTrigger;

    // The object's work when the prompt's button is pressed; subclasses call the base first.
    virtual void Action();
    // Claims the prompt again and starts the re-check unless it runs.
    virtual void ShowInteraction(engine::Collider& other);
    // The real player has left the trigger.
    virtual void Exit() {}
    // Whether the object asks for the prompt at all just now; one that does not never takes the
    // prompt nor clears it for another (a portal's stand once bought, its door until then).
    virtual bool OffersPrompt() const { return true; }
    // Clears the prompt, whoever holds it.
    virtual void HideInteraction();
    // Stops the re-check (a teleport of the player calls it).
    virtual void StopCheck();

    // The base ShowInteraction without a collider; other objects hand the prompt over with it.
    void ShowInteractionForward();
    // The real player is inside the trigger.
    bool RealPlayerInside() const;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnDisable() override;

private:
    void ClaimPrompt();
    void StartCheck();
    engine::Routine CheckRoutine();

    TriggerOccupants<InteractingPlayer> inside_;
    engine::RoutineHandle _checkRoutine;
};

}  // namespace foundation
