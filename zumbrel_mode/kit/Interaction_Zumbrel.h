// Interaction_Zumbrel: the base of the creature scenes' interactable objects (creatures in the
// world, the creature stands, stands that open a page or offer an advertisement). When the real
// player walks into its trigger it writes its caption, claims the scene's one prompt
// (InteractionManager_Zumbrel) and re-checks every 0.25 s of game time while the player stays, so
// a prompt released by a purchase comes back with the new caption (sell instead of buy). The
// prompt's use button runs Action with the real player.
//
// The prompt serves the real player alone: bots walking in and out are remembered as
// `_playerInTrigger` (they act through Action themselves) but never take, keep or clear the
// player's prompt.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/controls/TriggerOccupants.h"
#include "foundation/texts/LanguageDirectory.h"

namespace engine {
class Collider;
}

namespace zumbrel {

class Player_Zumbrel;

class Interaction_Zumbrel : public engine::Behaviour {
public:
    // Seconds between two re-checks of the prompt while the real player is inside.
    static constexpr float RECHECK_SECONDS = 0.25f;

    bool canInteraction = true;    // accepts the prompt and its action
    bool turnOffAfterUse = false;  // the base Action clears canInteraction
    // The caption; subclasses set it to the triple for the situation in PlayerEnterToTrigger.
    foundation::LanguageDirectory title;
    // Where the prompt hangs, relative to the object's position; zero keeps the prompt's offset.
    engine::Vector3 offset{0, 0, 0};
    // The last participant, real or bot, that came in and is still inside.
    engine::Ref<Player_Zumbrel> _playerInTrigger;

    // The object's work for the acting participant; subclasses call the base first.
    virtual void Action(Player_Zumbrel* player);
    // The real player came in or stays: the caption for the situation. The base writes `title` to
    // the prompt when this object holds it (a free prompt gets it when claimed).
    virtual void PlayerEnterToTrigger();
    // Whether the object has an action for `player` now; the prompt is offered only then (a
    // creature cannot be bought or stolen with full hands), so its button never does nothing.
    virtual bool OffersActionTo(const Player_Zumbrel& player) const { return true; }

    // The real player is inside the trigger.
    bool RealPlayerInside() const;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnDisable() override;

private:
    void ClaimPrompt();
    engine::Routine CheckRoutine();

    foundation::TriggerOccupants<Player_Zumbrel> inside_;
    engine::RoutineHandle _checkRoutine;
};

}  // namespace zumbrel
