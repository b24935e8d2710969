/*
 * Filters arrivals by tag, then by the real-player flag, before paying the win, throwing the
 * player and sending the metric. Nothing here remembers an earlier arrival, so re-entering pays
 * again.
 */
#include "minigames/drevik/Drevik_Finish.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "foundation/participant/PlayerController_Zumbrel.h"
#include "foundation/participant/Player_Zumbrel.h"
#include "foundation/save/YG2.h"
#include "minigames/drevik/ValueSystem_Drevik.h"

namespace minigames {

void Drevik_Finish::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject()->tag != "Player") return;
    zumbrel::Player_Zumbrel* player = other.gameObject()->GetComponentInParent<zumbrel::Player_Zumbrel>();
    if (!player || !player->thisRealPlayer) return;
    // The controller may be missing; the win and the metric still go through, and only the throw
    // is skipped.
    zumbrel::PlayerController_Zumbrel* controller = player->GetComponent<zumbrel::PlayerController_Zumbrel>();
    ValueSystem_Drevik::AddBalance(winAdd, foundation::ValueType::Win);
    if (controller) controller->SetJump(THROW_FORCE, true);
    YG::YG2::MetricaSend(metrica);
}

}  // namespace minigames
