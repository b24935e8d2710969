// TorzanEnterTrigger: the start of a zip line, an interactable of the hub's prompt. When the real
// player walks in, the prompt offers the ride; its button pulls the player to the hanging point
// 2.25 m below this trigger and slides them towards `exitTrigger`.
#pragma once

#include "engine/core/Ref.h"
#include "foundation/controls/Interaction.h"

namespace engine {
class CharacterController;
class Transform;
}  // namespace engine

namespace hub {

class TorzanSlide;

class TorzanEnterTrigger : public foundation::Interaction {
public:
    static constexpr float HANG_DEPTH = 2.25f;  // metres below the trigger

    engine::Ref<engine::Transform> exitTrigger;  // the line's end
    float slideForce = 5;                        // the slide speed, m/s
    engine::Ref<engine::CharacterController> controller;  // the entering player's
    engine::Ref<TorzanSlide> slideScript;

    void ShowInteraction(engine::Collider& other) override;
    void Action() override;
};

// TorzanExitTrigger: the end of a zip line; the real player sliding into it drops off.
class TorzanExitTrigger : public engine::Behaviour {
public:
    bool isExitTrigger = true;  // kept for the scenes; nothing reads it

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace hub
