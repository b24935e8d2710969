// SceneTransitionHandler: on the hub player's object. When the player comes back to the hub from
// a mode (a course, hide-and-seek, the killer lobby, ...), the handler places them at the hub's
// portal point instead of the scene's start position; after boot, from the start scene or on a
// reload of the hub itself, the player stays where the scene puts them.
//
// `previousSceneIndex` is the build index of the last scene in which a handler started (1 when
// the app starts); a scene without a handler leaves it as it was.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/controls/InteractingPlayer.h"

namespace engine {
class Transform;
}
namespace foundation {

class SceneTransitionHandler final : public engine::Behaviour {
public:
    static constexpr int kHubScene = 2;

    inline static int previousSceneIndex = 1;

    engine::Ref<engine::Transform> _portalPoint;  // where a returning player is placed

    // Whether arriving in `current` from `previous` places the player at the portal point.
    static bool ArrivesAtPortal(int previous, int current);

    // Takes the player component of the same object.
    void Awake() override;
    // The arrival: teleport when returning to the hub, then remembers this scene.
    void Start() override;

private:
    engine::Ref<InteractingPlayer> _player;
};

}  // namespace foundation
