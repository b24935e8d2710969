/*
 * Lists the light with the world's RenderSystem while it is enabled and takes its direction from
 * the transform's forward axis.
 */
#include "engine/render/Light.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"

namespace engine {

Vector3 Light::direction() const { return transform()->Forward(); }

void Light::OnEnable() { world().GetSystem<RenderSystem>().List(this, true); }
void Light::OnDisable() { world().GetSystem<RenderSystem>().List(this, false); }

}  // namespace engine
