/*
 * Calls Fall() on the real player's participant, both when its collider enters the trigger and
 * when it leaves; RealParticipantOf gives null for bots and untagged colliders, which pass without
 * effect.
 */
#include "foundation/participant/DeathZone_Zumbrel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "foundation/participant/ParticipantOf.h"
#include "foundation/participant/Player_Zumbrel.h"

namespace zumbrel {

void DeathZone_Zumbrel::OnTriggerEnter(engine::Collider& other) {
    Player_Zumbrel* p = RealParticipantOf(other);
    if (!p) return;
    engine::Log::Info("Player Death", this);
    p->Fall();
}

void DeathZone_Zumbrel::OnTriggerExit(engine::Collider& other) {
    if (Player_Zumbrel* p = RealParticipantOf(other)) p->Fall();
}

}  // namespace zumbrel
