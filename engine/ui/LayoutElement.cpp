/*
 * Requests a new layout when the element's overrides start or stop applying.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/ui/UiSystem.h"

namespace engine {

void LayoutElement::OnEnable() { ui().SetLayoutDirty(); }
void LayoutElement::OnDisable() { ui().SetLayoutDirty(); }

}  // namespace engine
