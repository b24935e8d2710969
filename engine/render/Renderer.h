// Renderer: something the desktop draws for an object (a mesh, a sprite, a line, a world text).
// It shares a material with others until it asks for its own (material()), and may lay a
// property block over the material for per-object values without copying it. Enabled renderers
// are listed in the RenderSystem, so the desktop walks them without searching the world.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/LiveList.h"
#include "engine/core/Bounds.h"
#include "engine/render/Material.h"

namespace engine {

class RenderSystem;

class Renderer : public Behaviour {
public:
    // The material shared with other renderers; none draws the default look (white, untextured).
    std::shared_ptr<Material> sharedMaterial;
    int sortingOrder = 0;  // draw order among transparent renderers and sprites
    bool castShadows = true;
    bool receiveShadows = true;

    // This renderer's own material: a copy of the shared one made on the first call and assigned
    // as the shared material; later calls return that copy while it stays assigned.
    Material& material();
    bool HasMaterialInstance() const noexcept { return instance_ && instance_ == sharedMaterial; }

    // Copies the block (an empty block clears the overrides).
    void SetPropertyBlock(const MaterialPropertyBlock& block) { block_ = block; }
    void GetPropertyBlock(MaterialPropertyBlock& out) const { out = block_; }
    bool HasPropertyBlock() const noexcept { return !block_.isEmpty(); }
    const MaterialPropertyBlock& propertyBlock() const noexcept { return block_; }
    // The main colour drawn: the block's "_Color" over the material's colour.
    Color EffectiveColor() const;

    // The box in the object's own space, and around it in the world.
    virtual Bounds localBounds() const = 0;
    virtual Bounds bounds() const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    friend class RenderSystem;
    // Adds this renderer to (or removes it from) its list in the render system.
    virtual void Enlist(RenderSystem& system, bool add) = 0;
    LiveListSlot slot_;

private:
    std::shared_ptr<Material> instance_;
    MaterialPropertyBlock block_;
};

}  // namespace engine
