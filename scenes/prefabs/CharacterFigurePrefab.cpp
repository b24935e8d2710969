/*
 * Assembles a blocky person from primitives under a character's root and picks the colours it
 * wears. The size comes from the root's controller or capsule; one build pass then hangs pivots at
 * the hips, waist and shoulders and puts scaled shapes under them. The shapes are siblings under
 * unscaled pivots, so turning a pivot swings a whole limb without skewing it. Lengths are
 * fractions of the height or the half width, so one set of proportions serves every size.
 */
#include "scenes/prefabs/CharacterFigurePrefab.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "foundation/figures/FigurePose.h"
#include "scenes/prefabs/FigureShapes.h"

namespace scenes::prefabs {
namespace {

using engine::PrimitiveType;
using engine::Transform;
using engine::Vector3;
using foundation::FigurePart;

// ---- proportions, as fractions of the height (h) and of the half width (r) -----------------------
constexpr float kHip = 0.45f;         // hips above the feet
// kLeg and kShoe must add up to kHip (0.40 + 0.05 = 0.45), or the soles no longer meet the feet
// point.
constexpr float kLeg = 0.40f;         // hip to ankle
constexpr float kShoe = 0.05f;
constexpr float kTorso = 0.30f;       // waist to shoulders
constexpr float kShoulder = 0.29f;    // shoulder pivots above the waist
constexpr float kArm = 0.29f;
constexpr float kHand = 0.07f;
constexpr float kHeadBottom = 0.31f;  // above the waist
// Hip 0.45, head bottom 0.31 and head 0.21 put the top of the head at 0.97 h. The hair, 0.06 h
// tall and centred there, ends at 1.0 h, the full height.
constexpr float kHead = 0.21f;
constexpr float kHold = 0.66f;        // the hold point above the waist: the raised hands' tips
constexpr float kBlob = 2.4f;         // blob diameter in half widths

Transform* Pivot(Transform* parent, const char* name, const Vector3& at) {
    engine::GameObject* go = parent->gameObject()->world().CreateGameObject(name, parent);
    go->transform()->SetLocalPosition(at);
    return go->transform();
}

}  // namespace

// A controller wins when the root has both. The feet lie half the height below the centre: height
// 1.8 with the centre at y 0.9 gives feet at y 0. `root` must not be null.
CharacterFigureSize FigureSizeOf(const engine::GameObject* root) {
    CharacterFigureSize size;
    if (const auto* controller = root->GetComponent<engine::CharacterController>()) {
        size.height = controller->height();
        size.radius = controller->radius();
        size.feet = controller->center() - Vector3{0, controller->height() * 0.5f, 0};
    } else if (const auto* capsule = root->GetComponent<engine::CapsuleCollider>()) {
        size.height = capsule->height();
        size.radius = capsule->radius();
        size.feet = capsule->center() - Vector3{0, capsule->height() * 0.5f, 0};
    }
    return size;
}

// Measures the root once, at the call, so its controller or capsule must be attached and sized
// beforehand.
foundation::CharacterFigure* BuildCharacterFigure(engine::GameObject* root, const foundation::FigureLook& look) {
    return BuildCharacterFigure(root, FigureSizeOf(root), look);
}

foundation::CharacterFigure* BuildCharacterFigure(engine::GameObject* root, const CharacterFigureSize& size,
                                                  const foundation::FigureLook& look) {
    engine::World& world = root->world();
    // Paired with the EndBuild before the return; an early exit added in between would leave the
    // build open.
    world.BeginBuild();
    const float h = size.height, r = size.radius;
    engine::GameObject* figureObject = world.CreateGameObject("Figure", root->transform());
    figureObject->transform()->SetLocalPosition(size.feet);
    auto* figure = figureObject->AddComponent<foundation::CharacterFigure>();
    figure->height = h;
    Transform* base = figureObject->transform();
    // Creates one shape and registers it under its FigurePart in the same step. The look is asked
    // for the colour by part, so callers give geometry alone.
    auto part = [&](FigurePart which, Transform* parent, PrimitiveType type, const char* name, const Vector3& at,
                    const Vector3& scale) {
        figure->SetPart(which, AddShape(parent, type, name, at, scale, look.Of(foundation::ColourOfPart(which))));
    };

    // Legs hang from the hips, each with its shoe turned forward.
    const float hipY = kHip * h;
    // Left is -x and right is +x, seen from the character, which faces +z.
    const std::array<std::pair<float, bool>, 2> sides{{{-1.0f, true}, {1.0f, false}}};
    for (auto [side, left] : sides) {
        Transform* hip = Pivot(base, left ? "Left Hip" : "Right Hip", {side * 0.45f * r, hipY, 0});
        (left ? figure->leftHip : figure->rightHip) = hip;
        // The cube is centred half a leg below the hip, so its upper end sits on the pivot and the
        // leg swings from there.
        part(left ? FigurePart::LeftLeg : FigurePart::RightLeg, hip, PrimitiveType::Cube, left ? "Left Leg" : "Right Leg",
             {0, -kLeg * h * 0.5f, 0}, {0.5f * r, kLeg * h, 0.55f * r});
        part(left ? FigurePart::LeftShoe : FigurePart::RightShoe, hip, PrimitiveType::Cube,
             left ? "Left Shoe" : "Right Shoe", {0, -(kLeg + kShoe * 0.5f) * h, 0.12f * r},
             {0.58f * r, kShoe * h, 0.85f * r});
    }

    // The torso turns at the waist and carries the arms and the head.
    Transform* torso = Pivot(base, "Torso Pivot", {0, hipY, 0});
    // Belt, chest, arms, head, eyes and hold point all hang from this pivot, so a turn at the
    // waist moves them together while the legs stay put.
    figure->torso = torso;
    part(FigurePart::Belt, torso, PrimitiveType::Cube, "Belt", {0, 0.02f * h, 0}, {1.75f * r, 0.045f * h, 1.0f * r});
    part(FigurePart::Torso, torso, PrimitiveType::Cube, "Torso", {0, (0.045f + kTorso * 0.5f) * h, 0},
         {1.7f * r, kTorso * h - 0.045f * h, 0.95f * r});
    for (auto [side, left] : sides) {
        // At 1.12 r the arm, 0.5 r wide, has its inner side at 0.87 r, just clear of the torso's
        // side at 0.85 r.
        Transform* shoulder = Pivot(torso, left ? "Left Shoulder" : "Right Shoulder", {side * 1.12f * r, kShoulder * h, 0});
        (left ? figure->leftShoulder : figure->rightShoulder) = shoulder;
        part(left ? FigurePart::LeftArm : FigurePart::RightArm, shoulder, PrimitiveType::Cube,
             left ? "Left Arm" : "Right Arm", {0, -kArm * h * 0.5f, 0}, {0.5f * r, kArm * h, 0.5f * r});
        part(left ? FigurePart::LeftHand : FigurePart::RightHand, shoulder, PrimitiveType::Cube,
             left ? "Left Hand" : "Right Hand", {0, -(kArm + kHand * 0.5f) * h, 0}, {0.55f * r, kHand * h, 0.55f * r});
    }
    const float headY = (kHeadBottom + kHead * 0.5f) * h;
    part(FigurePart::Head, torso, PrimitiveType::Cube, "Head", {0, headY, 0}, {1.2f * r, kHead * h, 1.1f * r});
    // Set back a little: the hair's front ends at 0.54 r, behind the head's front at 0.55 r, so it
    // does not cover the face.
    part(FigurePart::Hair, torso, PrimitiveType::Cube, "Hair", {0, (kHeadBottom + kHead) * h, -0.06f * r},
         {1.28f * r, 0.06f * h, 1.2f * r});
    // The eyes sit on the face, at +z: they say which way the character looks.
    for (auto [side, left] : sides)
        part(left ? FigurePart::LeftEye : FigurePart::RightEye, torso, PrimitiveType::Cube,
             left ? "Left Eye" : "Right Eye", {side * 0.25f * r, headY + 0.02f * h, 0.56f * r},
             {0.2f * r, 0.05f * h, 0.06f * r});
    // Above the feet this is 0.45 + 0.66 = 1.11 h, about 2 m for a person of 1.8 m.
    figure->holdPoint = Pivot(torso, "Hold Point", {0, kHold * h, 0.1f * r});

    figureObject->AddComponent<foundation::FigurePose>()->figure = figure;
    // Placed under the figure object, whose origin is at the feet. With r = 0.4 the diameter is
    // 0.96 m.
    AddGroundBlob(figureObject, kBlob * r);
    world.EndBuild();
    return figure;
}

// Colours not set here, such as the skin, keep the FigureLook defaults.
foundation::FigureLook RealPlayerLook() {
    foundation::FigureLook look;
    look.shirt = {0.98f, 0.55f, 0.12f, 1};
    look.trousers = {0.18f, 0.3f, 0.62f, 1};
    look.hair = {0.35f, 0.2f, 0.08f, 1};
    return look;
}

// Depends on the index alone, so a seat looks the same each time. Index 5 gives the yellow shirt,
// hair 5 % 3 = 2 and skin (5 / 2) % 3 = 2; index 8 wears the first shirt again.
foundation::FigureLook BotLook(int index) {
    // One shirt per bot of the Zumbrel scene (eight), so each reads apart.
    static constexpr std::array<engine::Color, 8> kShirts{{{0.3f, 0.55f, 0.95f, 1},
                                                           {0.85f, 0.25f, 0.35f, 1},
                                                           {0.35f, 0.75f, 0.4f, 1},
                                                           {0.65f, 0.4f, 0.85f, 1},
                                                           {0.2f, 0.75f, 0.8f, 1},
                                                           {0.9f, 0.85f, 0.3f, 1},
                                                           {0.95f, 0.55f, 0.75f, 1},
                                                           {0.55f, 0.42f, 0.28f, 1}}};
    static constexpr std::array<engine::Color, 3> kHair{{{0.1f, 0.08f, 0.07f, 1}, {0.85f, 0.7f, 0.35f, 1}, {0.55f, 0.25f, 0.1f, 1}}};
    static constexpr std::array<engine::Color, 3> kSkin{{{0.96f, 0.78f, 0.62f, 1}, {0.78f, 0.56f, 0.4f, 1}, {0.5f, 0.34f, 0.22f, 1}}};
    // The sign is dropped first, as a negative value would turn into a huge size_t; -3 looks like
    // 3.
    size_t i = size_t(index < 0 ? -index : index);
    foundation::FigureLook look;
    look.shirt = kShirts[i % kShirts.size()];
    look.hair = kHair[i % kHair.size()];
    // Halving the index makes the skin step every second seat, so skin and hair do not change in
    // lockstep.
    look.skin = kSkin[(i / 2) % kSkin.size()];
    look.trousers = {0.25f, 0.25f, 0.3f, 1};
    return look;
}

}  // namespace scenes::prefabs
