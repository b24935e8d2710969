/*
 * Joins a button click to a guarded scene change; Action tests the saved win count first and the
 * active scene index second.
 */
#include "minigames/drevik/Drevik_GoToLevel.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "foundation/kit/Notices.h"
#include "foundation/save/YG2.h"

namespace minigames {

void Drevik_GoToLevel::Awake() {
    if (!_button) _button = GetComponent<engine::Button>();
    // The listener captures a Ref rather than a bare pointer and checks it at every click before
    // calling Action.
    engine::Ref<Drevik_GoToLevel> self = this;
    if (engine::Button* button = _button.Get())
        button->onClick.AddListener([self] {
            if (Drevik_GoToLevel* level = self.Get()) level->Action();
        });
}

void Drevik_GoToLevel::Action() {
    if (YG::YG2::saves.playerData.winDrevikBalance < needWin) {
        foundation::Notices::PlaySound(foundation::InterfaceSound::Error);
        return;
    }
    if (world().activeSceneIndex() != sceneIndex) world().LoadScene(sceneIndex);
}

}  // namespace minigames
