// TilingProperty: tells the tiling floor material of its object how large the object is: a fresh
// property block on the object's mesh renderer with "_ObjectScale" (the world scale, w 0) and
// "_IsDynamic" (1 or 0), so one material tiles every floor alike. DynamicTilingProperty adds the
// floor's own "_Color".
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class MaterialPropertyBlock;
}

namespace zumbrel {

class TilingProperty : public engine::Behaviour {
public:
    bool isDynamic = false;

    // Builds the block and hands it to the mesh renderer (when the object has one).
    void SetMaterialPropertyBlock();
    virtual void SetProperty(engine::MaterialPropertyBlock& block);

    void OnEnable() override;

private:
    bool applied_ = false;
};

class DynamicTilingProperty final : public TilingProperty {
public:
    engine::Color color = engine::Color::White();

    void SetProperty(engine::MaterialPropertyBlock& block) override;
};

}  // namespace zumbrel
