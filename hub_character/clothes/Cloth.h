// Clothes of the hub-era characters. A Cloth is both a catalogue entry (id, who may wear it, price,
// icon, and what it is made of: `outfit`) and, on a dressed model, the part list of one body
// (`parts`, the objects switched on with the outfit).
#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "foundation/figures/CharacterFigure.h"
#include "foundation/save/SaveRecords.h"
#include "foundation/wallets/ValueType.h"
#include "hub_character/IconPainter.h"

namespace engine {
class GameObject;
}

namespace hub {

using YG::Gender;

enum class BodyType { WithSneakers = 0, WithoutSneakers = 1 };

// One primitive of an outfit, laid on a part of the figure: its position and size are in that
// part's own units (a scale of 1.1 covers the part with a tenth to spare).
struct OutfitPiece {
    foundation::FigurePart on = foundation::FigurePart::Torso;
    ModelPart shape;
};

struct Cloth {
    int id = 0;
    std::vector<engine::Ref<engine::GameObject>> parts;  // on a model: this outfit's objects on one body
    Gender skinGender = Gender::Unisex;
    BodyType bodyType = BodyType::WithSneakers;
    bool needRenderFace = true;
    bool needRenderHair = true;
    bool dontRenderBody = false;
    std::string icon;  // painted sprite "cloth_<id>"
    int price = 0;
    foundation::ValueType valueType = foundation::ValueType::Coin;
    // Catalogue entries: what the outfit is made of, and the data file it came from.
    std::vector<OutfitPiece> outfit;
    std::string file;
};

// The switchable objects of one body model.
struct BodyPart {
    engine::Ref<engine::GameObject> bodyWithSneakers;
    engine::Ref<engine::GameObject> bodyWithoutSneakers;
    engine::Ref<engine::GameObject> faceMan;
    engine::Ref<engine::GameObject> faceGirl;
    engine::Ref<engine::GameObject> hairMan;
    engine::Ref<engine::GameObject> hairGirl;
};

}  // namespace hub
