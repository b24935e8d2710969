/*
 * Links the interaction prompt to the shared dialog page: Action opens it with this character's
 * data and HideInteraction closes it. DisableDialog ends the character's part in both.
 */
#include "hub_world/dialogs/DialogsTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "foundation/controls/InteractionManager.h"
#include "hub_world/dialogs/Dialogs.h"

namespace hub {

void DialogsTrigger::Action() {
    Interaction::Action();
    if (Dialogs* dialogs = Dialogs::manager.Get()) dialogs->OpenDialog(message, question, notQuestion, this);
}

void DialogsTrigger::ShowInteraction(engine::Collider& other) { Interaction::ShowInteraction(other); }

void DialogsTrigger::HideInteraction() {
    Interaction::HideInteraction();
    if (Dialogs* dialogs = Dialogs::manager.Get()) dialogs->CloseDialog();
}

void DialogsTrigger::DisableDialog() {
    // Without the retire flag the call does nothing, so a caller need not test it first.
    if (!needDisableAfterComplete) return;
    for (const auto& ref : DestroyObjectsAfterComplete)
        if (engine::GameObject* go = ref.Get()) world().Destroy(go);
    canInteraction = false;
    // A retired character lets go of the prompt it may still hold.
    StopCheck();
    // The prompt is shared, so it is cleared only while it still points at this character;
    // another's prompt is left alone.
    if (foundation::InteractionManager* prompt = foundation::InteractionManager::instance.Get())
        if (prompt->currentInteraction.Get() == this) prompt->NullInteraction();
    SetEnabled(false);
}

}  // namespace hub
