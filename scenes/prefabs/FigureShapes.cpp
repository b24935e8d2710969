/*
 * Builds coloured primitives under a parent transform, and from one of them the flat dark disc
 * that a GroundBlob component on the owner is linked to.
 */
#include "scenes/prefabs/FigureShapes.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "foundation/figures/GroundBlob.h"

namespace scenes::prefabs {
namespace {
// The alpha of 0.38 is below 1, so AddShape also turns off shadow casting for the disc.
const engine::Color kBlobColor{0, 0, 0, 0.38f};
}

engine::MeshRenderer* AddShape(engine::Transform* parent, engine::PrimitiveType type, const std::string& name,
                               const engine::Vector3& localPosition, const engine::Vector3& scale,
                               const engine::Color& color) {
    engine::GameObject* go = engine::MeshRenderer::CreatePrimitive(parent->gameObject()->world(), type, name);
    go->transform()->SetParent(parent, false);
    go->transform()->SetLocalPosition(localPosition);
    go->transform()->SetLocalScale(scale);
    auto* mesh = go->GetComponent<engine::MeshRenderer>();
    engine::MaterialPropertyBlock block;
    block.SetColor(engine::ShaderProperty::ColorId(), color);
    mesh->SetPropertyBlock(block);
    if (color.a < 1) mesh->castShadows = false;
    return mesh;
}

foundation::GroundBlob* AddGroundBlob(engine::GameObject* owner, float diameter) {
    // The diameter goes into the x and z scale while y stays at 0.005, which gives a thin disc. It
    // sits 0.02 above the owner's origin so that it does not coincide with a floor at that height.
    engine::MeshRenderer* disc = AddShape(owner->transform(), engine::PrimitiveType::Cylinder, "Ground Blob",
                                          {0, 0.02f, 0}, {diameter, 0.005f, diameter}, kBlobColor);
    disc->receiveShadows = false;
    auto* blob = owner->AddComponent<foundation::GroundBlob>();
    // GroundBlob sits on the owner, not on the disc, so it needs the disc's transform.
    blob->blob = disc->transform();
    blob->diameter = diameter;
    return blob;
}

}  // namespace scenes::prefabs
