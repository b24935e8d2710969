// ClothPlayer: dresses one character model. The arrays by cloth id hold every outfit of the
// catalogue on each of the model's bodies (on foot, on the pogo stick, on the bicycle); an outfit's
// objects are built the first time it is put on (`buildOutfit`) and kept, switched off, when
// another is worn: `allCloths` holds those built so far. A bot wears one outfit and so carries one.
// Dressing shows the outfit's objects, the body variant with or without sneakers, and the face and
// hair of the character's gender.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "hub_character/clothes/Cloth.h"

namespace hub {

class ClothPlayer : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> allCloths;  // every outfit object built on this model
    // Builds outfit `id`'s objects on the bodies, fills its entries' `parts` and adds them to
    // `allCloths`; called once per outfit, the first time it is put on. Without it every outfit's
    // objects are to be there from the start.
    std::function<void(ClothPlayer&, int id)> buildOutfit;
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
    void BuildIfNeeded(int id);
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
