/*
 * Trigger callbacks feed one list of occupants, and only the real player's comings and goings are
 * passed on to the shared prompt. On entry the caption is set through PlayerEnterToTrigger first,
 * then ClaimPrompt takes or gives up the prompt, and one polling coroutine repeats that pair until
 * the real player is gone. The coroutine's handle doubles as the mark that a loop is running, so
 * each path that ends the loop also clears it.
 */
#include "zumbrel_mode/kit/Interaction_Zumbrel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "foundation/participant/ParticipantOf.h"
#include "foundation/participant/Player_Zumbrel.h"
#include "foundation/texts/UTF_Zumbrel.h"
#include "zumbrel_mode/kit/InteractionManager_Zumbrel.h"

namespace zumbrel {

bool Interaction_Zumbrel::RealPlayerInside() const {
    return inside_.Find([](const Player_Zumbrel& p) { return p.thisRealPlayer; }) != nullptr;
}

void Interaction_Zumbrel::ClaimPrompt() {
    const Player_Zumbrel* real = inside_.Find([](const Player_Zumbrel& p) { return p.thisRealPlayer; });
    // Both callers make sure the real player is inside first; with none in the list this test
    // would be skipped and the prompt claimed.
    if (real && !OffersActionTo(*real)) {
        // Nothing to do here for now: give the prompt up if this object held it.
        InteractionManager_Zumbrel* prompt = InteractionManager_Zumbrel::instance.Get();
        // The holder test keeps this object from wiping a prompt that another object has claimed
        // meanwhile.
        if (prompt && prompt->currentInteraction.Get() == this) InteractionManager_Zumbrel::SetInteraction(nullptr, "", {0, 0, 0});
        return;
    }
    InteractionManager_Zumbrel::SetInteraction(this, foundation::UTF_Zumbrel::ReadLanguageDirectory(title), offset);
}

void Interaction_Zumbrel::OnTriggerEnter(engine::Collider& other) {
    Player_Zumbrel* p = ParticipantOf(other);
    if (!p) return;
    bool cameIn = inside_.Enter(p);
    _playerInTrigger = p;
    if (!cameIn || !p->thisRealPlayer) return;
    PlayerEnterToTrigger();
    engine::Log::Info("Player interact", this);
    ClaimPrompt();
    if (!_checkRoutine && gameObject()->activeInHierarchy()) _checkRoutine = StartCoroutine(CheckRoutine());
}

void Interaction_Zumbrel::OnTriggerExit(engine::Collider& other) {
    Player_Zumbrel* p = ParticipantOf(other);
    if (!p || !inside_.Exit(p)) return;
    _playerInTrigger = inside_.Last();
    if (!p->thisRealPlayer) return;
    InteractionManager_Zumbrel::SetInteraction(nullptr, "", {0, 0, 0});
    if (_checkRoutine) StopCoroutine(_checkRoutine);
    _checkRoutine = {};
}

// A handle left set would make OnTriggerEnter skip starting a new loop on a later entry.
void Interaction_Zumbrel::OnDisable() { _checkRoutine = {}; }

engine::Routine Interaction_Zumbrel::CheckRoutine() {
    while (RealPlayerInside()) {
        co_await engine::WaitForSeconds(RECHECK_SECONDS);
        // The player may have left during the wait, so the list is asked again before the prompt
        // is touched.
        if (!RealPlayerInside()) break;
        PlayerEnterToTrigger();
        ClaimPrompt();
    }
    _checkRoutine = {};
}

void Interaction_Zumbrel::PlayerEnterToTrigger() {
    // Only the holder's caption reaches the prompt, so the caption always names what the button
    // will do.
    InteractionManager_Zumbrel* prompt = InteractionManager_Zumbrel::instance.Get();
    if (prompt && prompt->currentInteraction.Get() == this)
        InteractionManager_Zumbrel::UpdateTitle(foundation::UTF_Zumbrel::ReadLanguageDirectory(title));
}

void Interaction_Zumbrel::Action(Player_Zumbrel* player) {
    engine::Log::Info("Base Action called with player: " + (player ? player->gameObject()->name : std::string("null")),
                      this);
    if (turnOffAfterUse) canInteraction = false;
}

}  // namespace zumbrel
