/*
 * Dresses a model by switching objects on and off. SetCloth builds the outfit if needed, hides the
 * outfit objects built so far, sets body, face and hair, and then shows the outfit's parts on all
 * three bodies. The on-foot entry alone decides the body variant, face and hair for all of them.
 */
#include "hub_character/clothes/ClothPlayer.h"

#include "engine/core/GameObject.h"

namespace hub {
namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool visible) {
    if (engine::GameObject* go = object.Get()) go->SetActive(visible);
}

// Null for an id outside the list or one whose slot is empty. The pointer leads into the list, so
// it must not outlive a resize.
const Cloth* Entry(const std::vector<std::optional<Cloth>>& list, int id) {
    if (id < 0 || size_t(id) >= list.size() || !list[size_t(id)]) return nullptr;
    return &*list[size_t(id)];
}

}  // namespace

void ClothPlayer::SetCloth(int id, Gender gender) {
    // Must run first: it fills the `parts` shown at the end and adds them to `allCloths`, which
    // the next line hides.
    BuildIfNeeded(id);
    for (const auto& object : allCloths) Show(object, false);
    UpdateBodyPart(id, gender);
    for (const auto* list : {&clothDefault, &clothPogostick, &clothBycicle})
        if (const Cloth* cloth = Entry(*list, id))
            for (const auto& object : cloth->parts) Show(object, true);
}

void ClothPlayer::BuildIfNeeded(int id) {
    const Cloth* cloth = Entry(clothDefault, id);
    // Empty `parts` on the on-foot body mean "not built yet"; the other two lists are not
    // consulted.
    if (cloth && cloth->parts.empty() && buildOutfit) buildOutfit(*this, id);
}

void ClothPlayer::UpdateBodyPart(int id, Gender gender) {
    const Cloth* cloth = Entry(clothDefault, id);
    if (!cloth) return;
    HideAllBodyTypes();
    if (!cloth->dontRenderBody) ShowAllBodyByType(cloth->bodyType);
    ShowFaces(cloth->needRenderFace, gender);
    ShowHairs(cloth->needRenderHair, gender);
}

void ClothPlayer::HideAllBodyTypes() {
    for (BodyPart* body : Bodies()) {
        Show(body->bodyWithSneakers, false);
        Show(body->bodyWithoutSneakers, false);
    }
}

void ClothPlayer::ShowAllBodyByType(BodyType type) {
    for (BodyPart* body : Bodies())
        Show(type == BodyType::WithSneakers ? body->bodyWithSneakers : body->bodyWithoutSneakers, true);
}

void ClothPlayer::ShowFaces(bool render, Gender gender) { ShowOfGender(render, gender, &BodyPart::faceMan, &BodyPart::faceGirl); }

void ClothPlayer::ShowHairs(bool render, Gender gender) { ShowOfGender(render, gender, &BodyPart::hairMan, &BodyPart::hairGirl); }

void ClothPlayer::ShowOfGender(bool render, Gender gender, Member man, Member girl) {
    for (BodyPart* body : Bodies()) {
        // Both are hidden first, so a change of gender cannot leave the previous face or hair
        // showing.
        Show(body->*man, false);
        Show(body->*girl, false);
    }
    if (!render) return;
    for (BodyPart* body : Bodies()) Show(gender == Gender::Women ? body->*girl : body->*man, true);
}

}  // namespace hub
