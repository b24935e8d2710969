// InteractionManager_Zumbrel: the one interaction prompt of a creature scene. An interactable
// claims it with its caption and offset; the caption then fades in over the object (its
// FollowWorld_Zumbrel element) together with the on-screen use button, which exists only while the
// prompt shows. The use button runs the holder's Action for the real player and releases the
// prompt. The first object to claim a free prompt holds it; later ones wait until it is released.
//
// The use button feeds the virtual button "Use" (E presses it on a keyboard); a press counts only
// while the button shows. On a desktop (a flag the creature scenes clear) the key E also acts.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/input/InputId.h"
#include "foundation/controls/InteractionManager.h"

namespace engine {
class GameObject;
class Image;
class Input;
class Text;
}  // namespace engine

namespace zumbrel {

class FollowWorld_Zumbrel;
class Interaction_Zumbrel;

class InteractionManager_Zumbrel : public engine::Behaviour {
public:
    static constexpr const char* kUseButton = foundation::InteractionManager::kUseButton;

    // The scene's prompt; empty before its object is created and after its scene is gone.
    inline static engine::Ref<InteractionManager_Zumbrel> instance;

    engine::Ref<Interaction_Zumbrel> currentInteraction;  // the object that holds the prompt
    engine::Ref<FollowWorld_Zumbrel> followInteraction;   // the prompt's screen element
    engine::Ref<engine::Text> _title;                     // the caption
    engine::Ref<engine::Image> _fillImage;                // a fill on the button, emptied on use
    engine::Ref<engine::GameObject> _useButton;           // the on-screen use button
    foundation::PromptFade fade;

    // Through the scene's instance (nothing without one).
    static void SetInteraction(Interaction_Zumbrel* interaction, std::string_view caption, engine::Vector3 offset);
    // A held prompt stays with its holder; a free one goes to an object that accepts it (caption
    // written, a non-zero offset given to the element, shown over the object); no object, or one
    // that refuses, releases it.
    void _SetInteraction(Interaction_Zumbrel* interaction, std::string_view caption, engine::Vector3 offset);
    // Starts the fade; showing activates the element from transparent, and the use button shows
    // exactly while the prompt does.
    void SetVisibleUI(bool visible);
    // The use button: hides the prompt, runs the holder's Action for the real player when it
    // accepts, then releases the prompt.
    void Action();
    void SetDownState(bool down) {
        if (down) Action();
    }
    // Hidden, no holder, caption emptied.
    void NullInteraction();
    // Writes the caption (through the scene's instance).
    static void UpdateTitle(std::string_view caption);
    void _UpdateTitle(std::string_view caption);
    // Shows or hides the prompt's element (hidden while the player carries a creature).
    void SetStateHud(bool visible);

    // The use button shows.
    bool UseButtonShown() const;

    void Awake() override;
    void Update() override;

private:
    engine::Input* input_ = nullptr;
    engine::ButtonId useButtonId_;
};

}  // namespace zumbrel
