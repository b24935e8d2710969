/*
 * Asks for a redraw when a graphic is enabled or disabled.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/UiSystem.h"

namespace engine {

void Graphic::OnEnable() { ui().SetDrawDirty(); }
void Graphic::OnDisable() { ui().SetDrawDirty(); }

}  // namespace engine
