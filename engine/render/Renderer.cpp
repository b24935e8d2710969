/*
 * Handles what renderers have in common: a private material on demand, the colour after overrides,
 * the world box, and listing through the subclass's Enlist.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"

namespace engine {

Material& Renderer::material() {
    // Assigning another sharedMaterial makes this true again, so the next call clones that one and
    // drops the earlier instance.
    if (!HasMaterialInstance()) {
        instance_ = sharedMaterial ? sharedMaterial->Clone() : std::make_shared<Material>("Default (Instance)");
        sharedMaterial = instance_;
    }
    return *instance_;
}

Color Renderer::EffectiveColor() const {
    Color base = sharedMaterial ? sharedMaterial->color : Color::White();
    // The material's colour is the fallback for a block without a colour of its own.
    return block_.GetColor(ShaderProperty::ColorId(), base);
}

Bounds Renderer::bounds() const { return localBounds().Transformed(transform()->LocalToWorldMatrix()); }

void Renderer::OnEnable() { Enlist(world().GetSystem<RenderSystem>(), true); }
void Renderer::OnDisable() { Enlist(world().GetSystem<RenderSystem>(), false); }

}  // namespace engine
