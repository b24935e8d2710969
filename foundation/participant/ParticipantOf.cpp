/*
 * Resolves a trigger's collider to its character. The tag is tested first, so the search up the
 * parents runs only for "Player" colliders, and callers must expect null.
 */
#include "foundation/participant/ParticipantOf.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "foundation/participant/Player_Zumbrel.h"

namespace zumbrel {

Player_Zumbrel* ParticipantOf(const engine::Collider& collider) {
    if (!collider.CompareTag("Player")) return nullptr;
    return collider.gameObject()->GetComponentInParent<Player_Zumbrel>(true);
}

Player_Zumbrel* RealParticipantOf(const engine::Collider& collider) {
    Player_Zumbrel* p = ParticipantOf(collider);
    return p && p->thisRealPlayer ? p : nullptr;
}

}  // namespace zumbrel
