/*
 * Runs the single interaction prompt that the objects of a scene compete for. A claim passes
 * through _SetInteraction, which records the holder in `currentInteraction`, writes the caption
 * and starts the fade; Update advances that fade and turns a press into Action. Action hides the
 * prompt, lets the holder act on the real player and frees the prompt for the next claim. The
 * static methods forward to `instance`, so they do nothing until Awake has run.
 */
#include "zumbrel_mode/kit/InteractionManager_Zumbrel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/participant/Player_Zumbrel.h"
#include "foundation/participant/PlayersManager_Zumbrel.h"
#include "zumbrel_mode/kit/FollowWorld_Zumbrel.h"
#include "zumbrel_mode/kit/Interaction_Zumbrel.h"

namespace zumbrel {

void InteractionManager_Zumbrel::Awake() {
    instance = this;
    input_ = &world().GetSystem<engine::Input>();
    // The name is resolved once, since Update asks for this button every frame.
    useButtonId_ = engine::Input::Button(kUseButton);
    FollowWorld_Zumbrel* follower = followInteraction.Get();
    if (!follower) {
        engine::Log::Error("FollowWorld_Zumbrel component is not assigned in Inspector!", this);
        return;
    }
    // The prompt starts transparent, so nothing flashes up before the first claim.
    if (engine::CanvasGroup* group = follower->Group()) group->alpha = 0;
}

void InteractionManager_Zumbrel::SetInteraction(Interaction_Zumbrel* interaction, std::string_view caption,
                                                engine::Vector3 offset) {
    if (InteractionManager_Zumbrel* self = instance.Get()) self->_SetInteraction(interaction, caption, offset);
}

void InteractionManager_Zumbrel::_SetInteraction(Interaction_Zumbrel* interaction, std::string_view caption,
                                                 engine::Vector3 offset) {
    FollowWorld_Zumbrel* follower = followInteraction.Get();
    if (!follower) {
        engine::Log::Error("FollowWorld_Zumbrel is null in _SetInteraction!", this);
        return;
    }
    // Only a claim is turned away here. A null interaction passes on and releases the prompt,
    // whoever holds it.
    if (interaction && currentInteraction) return;
    if (!interaction || !interaction->canInteraction) {
        NullInteraction();
        return;
    }
    currentInteraction = interaction;
    _UpdateTitle(caption);
    // The limit is on the squared length, so 1e-10 means a length of 0.00001. Anything shorter
    // counts as no offset and leaves the element's present one in place.
    if (engine::math::SqrMagnitude(offset) >= 1e-10f) follower->offset = offset;
    SetVisibleUI(true);
    follower->lookAt = interaction->transform();
}

void InteractionManager_Zumbrel::SetVisibleUI(bool visible) {
    FollowWorld_Zumbrel* follower = followInteraction.Get();
    if (!follower) {
        engine::Log::Error("FollowWorld_Zumbrel is null in SetVisibleUI!", this);
        return;
    }
    // Only records the target; the transparency changes over the following frames through
    // `fade.Apply` in Update. The use button does not fade: it switches at once, so a prompt that
    // is fading out can no longer be used.
    fade.isUIVisible = visible;
    fade.isFading = true;
    if (visible) {
        follower->gameObject()->SetActive(true);
        // Reset on each showing, so the fade starts from transparent even if the last one had not
        // finished.
        if (engine::CanvasGroup* group = follower->Group()) group->alpha = 0;
    }
    if (engine::GameObject* button = _useButton.Get()) button->SetActive(visible);
}

bool InteractionManager_Zumbrel::UseButtonShown() const {
    const engine::GameObject* button = _useButton.Get();
    // Asks for the state in the hierarchy, so a button under a hidden parent counts as not shown.
    return button && button->activeInHierarchy();
}

void InteractionManager_Zumbrel::Action() {
    if (engine::Image* fill = _fillImage.Get()) fill->SetFillAmount(0);
    // Hidden before the holder acts, so whatever its Action opens does not appear together with
    // the prompt.
    SetVisibleUI(false);
    Interaction_Zumbrel* current = currentInteraction.Get();
    if (!current) {
        engine::Log::Warning("Attempted to interact with null currentInteraction", this);
        return;
    }
    if (!current->canInteraction) return;
    foundation::PlayersManager_Zumbrel* players = foundation::PlayersManager_Zumbrel::instance.Get();
    Player_Zumbrel* real = players ? players->realPlayer.Get() : nullptr;
    if (real)
        current->Action(real);
    else
        engine::Log::Error("PlayersManager_Zumbrel.instance or realPlayer is null!", this);
    // Released after the holder's Action, and also when no real player was found. Until then the
    // prompt counts as held, so a claim made during the Action is turned away unless the prompt
    // was released first.
    currentInteraction = nullptr;
}

void InteractionManager_Zumbrel::NullInteraction() {
    SetVisibleUI(false);
    currentInteraction = nullptr;
    _UpdateTitle("");
}

void InteractionManager_Zumbrel::UpdateTitle(std::string_view caption) {
    // Without an instance or a caption element the call is simply dropped.
    if (InteractionManager_Zumbrel* self = instance.Get(); self && self->_title) self->_UpdateTitle(caption);
}

void InteractionManager_Zumbrel::_UpdateTitle(std::string_view caption) {
    if (engine::Text* t = _title.Get()) t->SetText(caption);
}

void InteractionManager_Zumbrel::SetStateHud(bool visible) {
    if (FollowWorld_Zumbrel* follower = followInteraction.Get()) follower->gameObject()->SetActive(visible);
}

void InteractionManager_Zumbrel::Update() {
    // The holder is gone while the prompt shows (a creature vanished beside the player): nothing is
    // left for the button to act on, so the prompt goes with it.
    if (fade.isUIVisible && !currentInteraction) NullInteraction();
    bool usePressed = input_->GetButtonDown(useButtonId_) && UseButtonShown();
    bool keyPressed = input_->isDesktop && input_->GetKeyDown(engine::KeyCode::E);
    // One call for both sources: on a desktop, E can raise both flags in the same frame and must
    // still act only once.
    if (usePressed || keyPressed) Action();
    // Comes last, so a prompt hidden by this frame's press begins to fade in the same frame.
    fade.Apply(followInteraction.Get(), Time().deltaTime);
}

}  // namespace zumbrel
