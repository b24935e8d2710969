/*
 * Tracks which characters stand in the trigger and offers the scene's prompt while the real player
 * is among them. Entering claims the prompt and starts a repeating re-check; leaving clears the
 * prompt and stops the re-check. Bots change only the occupants and _playerInTrigger.
 */
#include "foundation/controls/Interaction.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "foundation/controls/InteractionManager.h"
#include "foundation/texts/UTF.h"

namespace foundation {
namespace {

InteractingPlayer* PlayerOf(const engine::Collider& collider) {
    if (!collider.CompareTag("Player")) return nullptr;
    return collider.gameObject()->GetComponentInParent<InteractingPlayer>(true);
}

}  // namespace

bool Interaction::RealPlayerInside() const {
    return inside_.Find([](const InteractingPlayer& p) { return p.thisRealPlayer; }) != nullptr;
}

void Interaction::ClaimPrompt() {
    // The manager ignores a claim while the prompt has a holder, which is why the re-check has to
    // repeat it.
    if (OffersPrompt()) InteractionManager::SetInteraction(this, UTF::ReadLanguageDirectory(title), offset);
}

void Interaction::OnTriggerEnter(engine::Collider& other) {
    InteractingPlayer* p = PlayerOf(other);
    if (!p) return;
    bool cameIn = inside_.Enter(p);
    _playerInTrigger = p;
    if (!cameIn || !p->thisRealPlayer) return;
    engine::Log::Info("Player interact", this);
    ClaimPrompt();
    ShowInteraction(other);
}

void Interaction::OnTriggerExit(engine::Collider& other) {
    InteractingPlayer* p = PlayerOf(other);
    if (!p || !inside_.Exit(p)) return;
    _playerInTrigger = inside_.Last();
    if (!p->thisRealPlayer) return;
    HideInteraction();
    StopCheck();
    Exit();
}

void Interaction::OnDisable() { _checkRoutine = {}; }

void Interaction::ShowInteraction(engine::Collider&) { ShowInteractionForward(); }

void Interaction::ShowInteractionForward() {
    ClaimPrompt();
    StartCheck();
}

void Interaction::StartCheck() {
    // ShowInteraction comes here on each pass of the re-check as well; the handle of the running
    // routine turns those calls away, so a second loop is not started.
    if (_checkRoutine || !gameObject()->activeInHierarchy()) return;
    _checkRoutine = StartCoroutine(CheckRoutine());
}

engine::Routine Interaction::CheckRoutine() {
    while (RealPlayerInside()) {
        co_await engine::WaitForSeconds(RECHECK_SECONDS);
        // The player may have left during the wait, and a claim now would bring back a prompt that
        // was just cleared.
        if (!RealPlayerInside()) break;
        if (engine::Collider* collider = playerCollider.Get()) ShowInteraction(*collider);
    }
    // The routine empties its own handle at the end; left set, it could keep StartCheck from
    // starting a new loop at the next entry.
    _checkRoutine = {};
}

void Interaction::StopCheck() {
    if (_checkRoutine) StopCoroutine(_checkRoutine);
    _checkRoutine = {};
}

void Interaction::Action() {
    if (turnOffAfterUse) canInteraction = false;
}

void Interaction::HideInteraction() { InteractionManager::SetInteraction(nullptr, "", {0, 0, 0}); }

}  // namespace foundation
