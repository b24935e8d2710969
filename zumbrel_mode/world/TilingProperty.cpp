/*
 * Fills one property block through the virtual SetProperty, so a subclass adds its values before
 * the block reaches the renderer.
 */
#include "zumbrel_mode/world/TilingProperty.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace zumbrel {

void TilingProperty::OnEnable() {
    // Only the first enable applies the block; a later change of scale, isDynamic or color shows
    // only after another SetMaterialPropertyBlock call.
    if (applied_) return;
    applied_ = true;
    SetMaterialPropertyBlock();
}

void TilingProperty::SetMaterialPropertyBlock() {
    engine::MaterialPropertyBlock block;
    SetProperty(block);
    if (auto* renderer = GetComponent<engine::MeshRenderer>()) renderer->SetPropertyBlock(block);
}

void TilingProperty::SetProperty(engine::MaterialPropertyBlock& block) {
    const engine::Vector3 scale = transform()->GetLossyScale();
    block.SetVector("_ObjectScale", {scale.x, scale.y, scale.z, 0});
    block.SetFloat("_IsDynamic", isDynamic ? 1.0f : 0.0f);
}

void DynamicTilingProperty::SetProperty(engine::MaterialPropertyBlock& block) {
    block.SetColor("_Color", color);
    // Without this base call the block would carry the color but neither scale nor dynamic flag.
    TilingProperty::SetProperty(block);
}

}  // namespace zumbrel
