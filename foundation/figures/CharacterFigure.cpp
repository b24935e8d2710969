/*
 * Paints a figure part by part. ApplyLook and the colour overload of Tint walk the part indices,
 * ColourOfPart maps an index to a look colour, and the single-part Tint writes the result to that
 * part's renderer. Parts without a renderer are skipped, so an incomplete figure can still be
 * painted.
 */
#include "foundation/figures/CharacterFigure.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace foundation {

const engine::Color& FigureLook::Of(FigureColour c) const {
    switch (c) {
        case FigureColour::Skin: return skin;
        case FigureColour::Hair: return hair;
        case FigureColour::Eyes: return eyes;
        case FigureColour::Shirt: return shirt;
        case FigureColour::Trousers: return trousers;
        case FigureColour::Shoes: return shoes;
    }
    // Reached only by a value outside the enum; a member is returned because the result is a
    // reference, valid as long as this look.
    return skin;
}

FigureColour ColourOfPart(FigurePart part) {
    switch (part) {
        case FigurePart::Head:
        case FigurePart::LeftHand:
        case FigurePart::RightHand: return FigureColour::Skin;
        case FigurePart::Hair: return FigureColour::Hair;
        case FigurePart::LeftEye:
        case FigurePart::RightEye: return FigureColour::Eyes;
        case FigurePart::Torso:
        case FigurePart::LeftArm:
        case FigurePart::RightArm: return FigureColour::Shirt;
        case FigurePart::Belt:
        case FigurePart::LeftLeg:
        case FigurePart::RightLeg: return FigureColour::Trousers;
        case FigurePart::LeftShoe:
        case FigurePart::RightShoe: return FigureColour::Shoes;
    }
    return FigureColour::Skin;
}

engine::MeshRenderer* CharacterFigure::Part(FigurePart part) const { return parts_[size_t(part)].Get(); }

// The enum value is the array index, so the parts must run from 0 to kFigurePartCount - 1 without
// gaps.
void CharacterFigure::SetPart(FigurePart part, engine::MeshRenderer* renderer) { parts_[size_t(part)] = renderer; }

void CharacterFigure::Tint(FigurePart part, const engine::Color& color) {
    engine::MeshRenderer* r = Part(part);
    if (!r) return;
    engine::MaterialPropertyBlock block;
    block.SetColor(engine::ShaderProperty::ColorId(), color);
    r->SetPropertyBlock(block);
}

void CharacterFigure::Tint(FigureColour colour, const engine::Color& color) {
    // Shirt, for example, matches Torso, LeftArm and RightArm and leaves the other eleven parts
    // alone.
    for (int i = 0; i < kFigurePartCount; ++i)
        if (ColourOfPart(FigurePart(i)) == colour) Tint(FigurePart(i), color);
}

engine::Color CharacterFigure::PartColor(FigurePart part) const {
    engine::MeshRenderer* r = Part(part);
    return r ? r->EffectiveColor() : engine::Color::Clear();
}

void CharacterFigure::ApplyLook(const FigureLook& look) {
    for (int i = 0; i < kFigurePartCount; ++i) Tint(FigurePart(i), look.Of(ColourOfPart(FigurePart(i))));
}

}  // namespace foundation
