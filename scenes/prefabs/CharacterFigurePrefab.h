// The figure prefab of every character (the real player, bots, the hub's visitors and the modes'
// fighters): a person of primitives under the character's root, sized by its controller, with
// named parts for clothes to tint (foundation/figures/CharacterFigure.h), a pose that follows
// the character's animator (FigurePose), eyes that show where it faces (+z), a hold point over
// the head for what it carries, and the ground blob under its feet.
#pragma once

#include "engine/core/Math.h"
#include "foundation/figures/CharacterFigure.h"

namespace engine {
class GameObject;
}

namespace scenes::prefabs {

// Size of the person: metres from the feet (`feet`, in the root's space) to the crown, and the
// half width of the body.
struct CharacterFigureSize {
    float height = 1.8f;
    float radius = 0.4f;
    engine::Vector3 feet{0, 0, 0};
};

// The size the root's CharacterController, or else its CapsuleCollider, gives (the capsule's
// bottom is the feet); the defaults when it has neither.
CharacterFigureSize FigureSizeOf(const engine::GameObject* characterRoot);

// Builds the figure as the child "Figure" of `characterRoot` and returns its CharacterFigure
// (on that child, with the FigurePose and the GroundBlob). The pose finds the animator on the root.
foundation::CharacterFigure* BuildCharacterFigure(engine::GameObject* characterRoot,
                                                  const foundation::FigureLook& look = {});
foundation::CharacterFigure* BuildCharacterFigure(engine::GameObject* characterRoot, const CharacterFigureSize& size,
                                                  const foundation::FigureLook& look);

// Looks for the participants of the creature scenes: the real player's orange shirt, and a
// distinct shirt and hair for each bot seat (`index` wraps around).
foundation::FigureLook RealPlayerLook();
foundation::FigureLook BotLook(int index);

}  // namespace scenes::prefabs
