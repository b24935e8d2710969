/*
 * Destroys loose creatures that enter the zone. The collider may sit on a child, so the creature
 * is looked up through the parents.
 */
#include "zumbrel_mode/creatures/DestroyZumbrel.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "foundation/participant/Player_Zumbrel.h"
#include "zumbrel_mode/base/ZumbrelPoint.h"
#include "zumbrel_mode/creatures/ZumbrelInWorld.h"

namespace zumbrel {

void DestroyZumbrel::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag("Zumbrel")) return;
    ZumbrelInWorld* creature = other.gameObject()->GetComponentInParent<ZumbrelInWorld>(true);
    // Either link keeps it: a bought creature on its way home has an owner but no slot yet.
    if (creature && !creature->owner && !creature->zumbrelPoint) world().Destroy(creature->gameObject());
}

}  // namespace zumbrel
