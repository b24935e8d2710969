/*
 * Both handlers first drop any collider that RealParticipantOf does not accept, then act on entry
 * alone; nothing here closes a page or switches the object off on leaving.
 */
#include "zumbrel_mode/world/PageOpenTrigger.h"

#include "engine/core/GameObject.h"
#include "foundation/creature_kit/PageManager_Zumbrel.h"
#include "foundation/kit/PageManager.h"
#include "foundation/participant/ParticipantOf.h"
#include "foundation/save/YG2.h"

namespace zumbrel {

void PageOpenTrigger::OnTriggerEnter(engine::Collider& other) {
    if (!RealParticipantOf(other)) return;
    // Exactly one page manager gets the name, and this branch returns before the analytics event.
    if (!isZumbrel) {
        foundation::PageManager::OpenPageByName(pageName);
        return;
    }
    YG::YG2::MetricaSend("mutation_info");
    foundation::PageManager_Zumbrel::OpenPageByName(pageName);
}

void OpenGOInTrigger::OnTriggerEnter(engine::Collider& other) {
    if (!RealParticipantOf(other)) return;
    if (engine::GameObject* go = pageGo.Get()) go->SetActive(true);
}

}  // namespace zumbrel
