/*
 * Flags the interface for redrawing whenever this mask switches on or off.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/ui/UiSystem.h"

namespace engine {

void RectMask2D::OnEnable() { ui().SetDrawDirty(); }
void RectMask2D::OnDisable() { ui().SetDrawDirty(); }

}  // namespace engine
