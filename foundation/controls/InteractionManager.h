// InteractionManager: the one interaction prompt of a hub-era scene. An interactable claims it
// with its caption and offset; the prompt then fades in over the object (its FollowWorld element)
// and its button runs the object's Action. The first object to claim a free prompt holds it;
// later ones are ignored until it is released.
//
// Pressing the prompt: the on-screen use button (the virtual button "Use", which E also presses
// on a keyboard), or on a desktop the key E itself; one press a frame.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/input/InputId.h"
#include "foundation/controls/PromptFade.h"

namespace engine {
class Image;
class Input;
class Text;
}  // namespace engine

namespace foundation {

class FollowWorld;
class Interaction;

class InteractionManager : public engine::Behaviour {
public:
    // Name of the virtual button of the on-screen use button.
    static constexpr const char* kUseButton = "Use";

    // The scene's prompt; empty before its object is created and after its scene is gone.
    inline static engine::Ref<InteractionManager> instance;

    engine::Ref<Interaction> currentInteraction;  // the object that holds the prompt
    engine::Ref<FollowWorld> followInteraction;   // the prompt's screen element
    engine::Ref<engine::Text> _title;             // the caption
    engine::Ref<engine::Image> _fillImage;        // a fill on the button, emptied on use
    PromptFade fade;

    // Through the scene's instance (nothing without one).
    static void SetInteraction(Interaction* interaction, std::string_view caption, engine::Vector3 offset);
    // A held prompt stays with its holder; a free one goes to an object that accepts it (caption
    // written, a non-zero offset given to the element, shown over the object); no object, or one
    // that refuses, releases it.
    void _SetInteraction(Interaction* interaction, std::string_view caption, engine::Vector3 offset);
    // No holder, fading out, caption emptied.
    void NullInteraction();
    void SetVisibleUI(bool visible);
    // The prompt's button: the holder's Action when it accepts, then the prompt is released.
    void Action();
    // The button's press (true) runs Action; its release does nothing.
    void SetDownState(bool down) {
        if (down) Action();
    }

    void Awake() override;
    void Update() override;

private:
    void SetCaption(std::string_view caption);

    engine::Input* input_ = nullptr;
    engine::ButtonId useButton_;
};

}  // namespace foundation
