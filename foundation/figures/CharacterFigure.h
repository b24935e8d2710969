// CharacterFigure: the drawn person of a character (player, bot, hub visitor), built of
// primitives under the character's root by the figure prefab (scenes/prefabs/FigurePrefabs.h).
// It names the parts so that clothes, skins and team colours can tint them, and holds the
// pivots that FigurePose turns: shoulders, hips and the waist. The hold point is where both
// hands meet over the head, where a carried thing sits.
#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class MeshRenderer;
class Transform;
}  // namespace engine

namespace foundation {

// The parts a figure is drawn with; each is one primitive.
enum class FigurePart {
    Head, Hair, LeftEye, RightEye, Torso, Belt,
    LeftArm, RightArm, LeftHand, RightHand,
    LeftLeg, RightLeg, LeftShoe, RightShoe,
};
inline constexpr int kFigurePartCount = 14;

// Which parts a colour of the look goes to.
enum class FigureColour { Skin, Hair, Eyes, Shirt, Trousers, Shoes };

// The colours of a figure.
struct FigureLook {
    engine::Color skin{0.96f, 0.78f, 0.62f, 1};
    engine::Color hair{0.3f, 0.2f, 0.12f, 1};
    engine::Color eyes{0.08f, 0.08f, 0.1f, 1};
    engine::Color shirt{0.95f, 0.6f, 0.2f, 1};
    engine::Color trousers{0.2f, 0.25f, 0.45f, 1};
    engine::Color shoes{0.15f, 0.12f, 0.1f, 1};

    const engine::Color& Of(FigureColour c) const;
};

// The look colour each part takes (the sleeves are the shirt's, the belt the trousers').
FigureColour ColourOfPart(FigurePart part);

class CharacterFigure : public engine::Behaviour {
public:
    // Pivots FigurePose turns (limbs hang from them along -y of their pivot).
    engine::Ref<engine::Transform> torso;  // at the waist
    engine::Ref<engine::Transform> leftShoulder, rightShoulder;
    engine::Ref<engine::Transform> leftHip, rightHip;
    engine::Ref<engine::Transform> holdPoint;  // over the head, between the raised hands
    float height = 1.8f;                       // metres, feet to crown

    // The renderer of a part (empty when the part was not built).
    engine::MeshRenderer* Part(FigurePart part) const;
    void SetPart(FigurePart part, engine::MeshRenderer* renderer);
    // Paints one part, or every part of a look colour (a shirt colour also paints the sleeves).
    void Tint(FigurePart part, const engine::Color& color);
    void Tint(FigureColour colour, const engine::Color& color);
    // The colour a part is drawn in.
    engine::Color PartColor(FigurePart part) const;
    // Paints every part from `look`.
    void ApplyLook(const FigureLook& look);

private:
    std::array<engine::Ref<engine::MeshRenderer>, kFigurePartCount> parts_{};
};

}  // namespace foundation
