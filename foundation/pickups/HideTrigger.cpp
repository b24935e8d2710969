/*
 * Remembers collected objects by id in the save's list. Initialization hides an object whose id is
 * already listed, and a real player's contact runs the virtual Action, which lists the id, saves
 * and hides the object. With notHide both steps bypass the list.
 */
#include "foundation/pickups/HideTrigger.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "foundation/controls/InteractingPlayer.h"
#include "foundation/save/YG2.h"
#include "foundation/wallets/SessionData.h"

namespace foundation {

bool HideTrigger::IsRealPlayer(const engine::Collider& collider) {
    if (!collider.CompareTag("Player")) return false;
    // The collider may sit below the object that holds the component, so the search goes up
    // through the parents.
    const InteractingPlayer* p = collider.gameObject()->GetComponentInParent<InteractingPlayer>(true);
    return p && p->thisRealPlayer;
}

void HideTrigger::Initialization() {
    if (notHide) return;
    const std::vector<int32_t>& collected = YG::YG2::saves.hideTriggers.triggers;
    const auto times = std::count(collected.begin(), collected.end(), id);
    if (times > 1)
        engine::Log::Warning(fmt::format("[HideTrigger] The id {} is stored {} times among the collected objects", id, times),
                             this);
    if (times > 0) gameObject()->SetActive(false);
}

void HideTrigger::OnTriggerEnter(engine::Collider& other) {
    if (IsRealPlayer(other)) Action();
}

void HideTrigger::Action() {
    if (!notHide) {
        std::vector<int32_t>& collected = YG::YG2::saves.hideTriggers.triggers;
        // Searching first keeps a repeated Action from storing the id twice, which Initialization
        // would report.
        if (std::find(collected.begin(), collected.end(), id) == collected.end()) collected.push_back(id);
        SessionData::Save(false);
        gameObject()->SetActive(false);
    } else if (destroy) {
        world().Destroy(gameObject());
    }
}

}  // namespace foundation
