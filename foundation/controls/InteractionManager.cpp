/*
 * Holds the scene's single prompt: the Interaction that owns it, its caption, the place it hangs
 * and its fade. A claim succeeds only while there is no owner, and the owner stays until the
 * prompt is cleared or its action has run. Update turns the use button or the E key into Action
 * and steps the fade.
 */
#include "foundation/controls/InteractionManager.h"


#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/controls/FollowWorld.h"
#include "foundation/controls/Interaction.h"

namespace foundation {

void InteractionManager::Awake() {
    instance = this;
    input_ = &world().GetSystem<engine::Input>();
    useButton_ = engine::Input::Button(kUseButton);
}

void InteractionManager::SetInteraction(Interaction* interaction, std::string_view caption, engine::Vector3 offset) {
    if (InteractionManager* self = instance.Get()) self->_SetInteraction(interaction, caption, offset);
}

void InteractionManager::_SetInteraction(Interaction* interaction, std::string_view caption, engine::Vector3 offset) {
    // A null interaction passes this test, so the prompt can be cleared at any time, while a
    // second claim, even by the present owner, changes nothing.
    if (interaction && currentInteraction) return;
    if (!interaction || !interaction->canInteraction) {
        NullInteraction();
        return;
    }
    currentInteraction = interaction;
    SetCaption(caption);
    FollowWorld* follower = followInteraction.Get();
    // The squared length is tested, so an offset shorter than 0.00001 counts as zero. The follower
    // then keeps the offset it has, which may come from an earlier object.
    if (follower && engine::math::SqrMagnitude(offset) >= 1e-10f) follower->offset = offset;
    SetVisibleUI(true);
    if (follower) follower->lookAt = interaction->transform();
}

void InteractionManager::SetCaption(std::string_view caption) {
    if (engine::Text* t = _title.Get()) t->SetText(caption);
}

void InteractionManager::NullInteraction() {
    currentInteraction = nullptr;
    SetVisibleUI(false);
    SetCaption("");
}

void InteractionManager::SetVisibleUI(bool visible) {
    fade.isUIVisible = visible;
    fade.isFading = true;
    // Showing switches the object on at once; hiding only starts the fade.
    if (visible)
        if (FollowWorld* follower = followInteraction.Get()) follower->gameObject()->SetActive(true);
}

void InteractionManager::Action() {
    Interaction* current = currentInteraction.Get();
    if (current)
        if (engine::Image* fill = _fillImage.Get()) fill->SetFillAmount(0);
    SetVisibleUI(false);
    if (!current || !current->canInteraction) return;
    current->Action();
    // Given up only after the action has run; from here on a re-check can claim the prompt again.
    currentInteraction = nullptr;
}

void InteractionManager::Update() {
    bool pressed = input_->GetButtonDown(useButton_) || (input_->isDesktop && input_->GetKeyDown(engine::KeyCode::E));
    if (pressed) Action();
    // Comes after the press is handled, so a fade that Action starts takes its first step in the
    // same frame.
    fade.Apply(followInteraction.Get(), Time().deltaTime);
}

}  // namespace foundation
