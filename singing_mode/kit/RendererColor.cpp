/*
 * Reads and sets a renderer's colour through its property block, so a tint stays on that one
 * renderer and the shared material keeps its own colour as the fallback.
 */
#include "singing_mode/kit/RendererColor.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace singing {

engine::Color GetRendererColor(const engine::Renderer& renderer) {
    const engine::MaterialPropertyBlock& block = renderer.propertyBlock();
    int id = engine::ShaderProperty::ColorId();
    if (block.HasColor(id)) return block.GetColor(id);
    const engine::Material* shared = renderer.sharedMaterial.get();
    return shared ? shared->color : engine::Color::White();
}

void SetRendererColor(engine::Renderer& renderer, const engine::Color& color) {
    engine::MaterialPropertyBlock block;
    // Starting from the current block keeps its other properties, which SetPropertyBlock would
    // otherwise replace.
    renderer.GetPropertyBlock(block);
    block.SetColor(engine::ShaderProperty::ColorId(), color);
    renderer.SetPropertyBlock(block);
}

}  // namespace singing
