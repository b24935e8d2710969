// ClothPlayer: dresses one character model. Every outfit's objects on each of the model's bodies
// (on foot, on the pogo stick, on the bicycle) are in `allCloths`; the arrays by cloth id say which
// belong to an outfit on each body. Dressing shows the outfit's objects, the body variant with or
// without sneakers, and the face and hair of the character's gender.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "hub_character/clothes/Cloth.h"

namespace hub {

class ClothPlayer : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> allCloths;  // every outfit object of this model
    std::vector<std::optional<Cloth>> clothDefault;    // by cloth id: the outfit on the body on foot
    std::vector<std::optional<Cloth>> clothPogostick;  // on the pogo stick's body
    std::vector<std::optional<Cloth>> clothBycicle;    // on the bicycle's body (spelled so in the game)
    BodyPart bodyDefault;
    BodyPart bodyPogostick;
    BodyPart bodyBycicle;

    // Dresses the model in outfit `id`; `gender` picks the face and hair (None and Unisex as Man).
    void SetCloth(int id, Gender gender);

    // The bodies, for the dressing steps.
    std::vector<BodyPart*> Bodies() { return {&bodyDefault, &bodyPogostick, &bodyBycicle}; }

private:
    void UpdateBodyPart(int id, Gender gender);
    void HideAllBodyTypes();
    void ShowAllBodyByType(BodyType type);
    void ShowFaces(bool render, Gender gender);
    void ShowHairs(bool render, Gender gender);
    using Member = engine::Ref<engine::GameObject> BodyPart::*;
    // Hides both objects on every body, then, with `render`, shows the one of the gender.
    void ShowOfGender(bool render, Gender gender, Member man, Member girl);
};

}  // namespace hub
