// Ladders and the climbing kit of the real player: a ladder on the "Ladder" layer that the
// character latches onto, and the player's ladder side (ClimbSteps) with its probe, the panel shown
// while latched, the auto-climb button and the text of the coins earned and not yet banked.
#pragma once

#include <string>

#include "engine/core/Math.h"

namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
class World;
}  // namespace engine

namespace foundation {
class TextCatalog;
}

namespace zumbrel {
class ClimbSteps;
}

namespace scenes::prefabs {

struct ZumbrelPlayerRig;

// The physics layer of ladders.
inline constexpr int kLadderLayer = 26;
inline constexpr const char* kLadderLayerName = "Ladder";

struct LadderLayout {
    engine::Vector3 bottom{0, 0, 0};  // centre of the ladder's foot, metres
    float height = 8;                 // metres; the top is where the climb ends
    float yawDegrees = 0;             // the climbing side faces -z of the ladder turned by this
    float width = 1.2f;
};

// A ladder: a thin solid board on the ladder layer with rails and rungs to see. The character
// climbs it from its -z side (after the turn) and steps off at its top onto whatever stands there.
engine::GameObject* BuildLadder(engine::World& world, const LadderLayout& layout, engine::Transform* parent = nullptr);

struct ClimbKit {
    zumbrel::ClimbSteps* climb = nullptr;
    engine::GameObject* ladderPanel = nullptr;  // shown while latched
    engine::Button* autoClimbButton = nullptr;  // toggles auto-climb
    engine::Text* coins = nullptr;              // unbanked climb coins
};

// Gives the real player its ladder side: the probe in front of its chest, the ground test blind to
// ladders, the ladder animator parameters, a landing puff; and, on `hudCanvas` (a 1280 x 720
// design canvas), the ladder panel, the auto-climb button (bottom right, above the use button) and
// the coin text (top left, under the wallet). Texts come from data/texts/climb.json.
ClimbKit AddClimbing(engine::World& world, const ZumbrelPlayerRig& player, engine::Transform* hudCanvas,
                     const foundation::TextCatalog& texts, float defaultStrength = 5);

}  // namespace scenes::prefabs
