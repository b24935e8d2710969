/*
 * Starts and ends a zip line ride: entering the start trigger looks up the rider's components, the
 * prompt's action hands direction, speed and hanging point to the slide, and the exit trigger
 * stops it.
 */
#include "hub_character/vehicles/TorzanEnterTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "hub_character/Player.h"
#include "hub_character/vehicles/TorzanSlide.h"

namespace hub {

void TorzanEnterTrigger::ShowInteraction(engine::Collider& other) {
    Interaction::ShowInteraction(other);
    engine::GameObject* rider = other.gameObject();
    // The collider may sit on a child object, while the components wanted below are looked up on
    // the Player's own object.
    if (Player* p = rider->GetComponentInParent<Player>(true)) rider = p->gameObject();
    controller = rider->GetComponent<engine::CharacterController>();
    slideScript = rider->GetComponent<TorzanSlide>();
}

void TorzanEnterTrigger::Action() {
    Interaction::Action();
    TorzanSlide* slide = slideScript.Get();
    const engine::Transform* end = exitTrigger.Get();
    if (!controller || !slide || !end) return;
    const engine::Vector3 start = transform()->GetPosition();
    slide->StartSliding(engine::math::Normalized(end->GetPosition() - start), slideForce,
                        start - engine::Vector3{0, HANG_DEPTH, 0});
}

void TorzanExitTrigger::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag("Player")) return;
    Player* p = other.gameObject()->GetComponentInParent<Player>(true);
    if (!p || !p->thisRealPlayer) return;
    // isSliding is still false during the pull to the hanging point, so touching the exit then
    // does not end the ride.
    if (TorzanSlide* slide = p->GetComponent<TorzanSlide>(); slide && slide->isSliding) slide->StopSliding();
}

}  // namespace hub
