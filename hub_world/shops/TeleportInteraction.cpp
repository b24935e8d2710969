/*
 * Passes a prompt press on to the door's scene loading, but only once open.
 */
#include "hub_world/shops/TeleportInteraction.h"

#include "hub_world/shops/TeleportToScene.h"

namespace hub {

void TeleportInteraction::Action() {
    Interaction::Action();
    if (!isOpen) return;
    if (TeleportToScene* door = teleport.Get()) door->Action();
}

}  // namespace hub
