/*
 * Puts the outline on the render system's list when enabled and takes it off when disabled.
 */
#include "engine/render/Outline.h"

#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"

namespace engine {

void Outline::OnEnable() { world().GetSystem<RenderSystem>().List(this, true); }
void Outline::OnDisable() { world().GetSystem<RenderSystem>().List(this, false); }

}  // namespace engine
