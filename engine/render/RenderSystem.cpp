/*
 * Keeps the lists of drawable components up to date. Each List overload pairs one component type
 * with its own list and hands over the component's slot, and Apply then adds or removes the entry.
 */
#include "engine/render/RenderSystem.h"

#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh3D.h"

namespace engine {
namespace {
// The slot comes as an argument because this free function is no friend of the components and
// cannot reach slot_. Removal needs the slot alone.
template <class T>
void Apply(LiveList<T>& list, T* item, LiveListSlot& slot, bool add) {
    if (add)
        list.Add(item, slot);
    else
        list.Remove(slot);
}
}  // namespace

void RenderSystem::List(MeshRenderer* r, bool add) { Apply(meshes_, r, r->slot_, add); }
void RenderSystem::List(SpriteRenderer* r, bool add) { Apply(sprites_, r, r->slot_, add); }
void RenderSystem::List(LineRenderer* r, bool add) { Apply(lines_, r, r->slot_, add); }
void RenderSystem::List(TextMesh3D* r, bool add) { Apply(texts_, r, r->slot_, add); }
void RenderSystem::List(Light* l, bool add) { Apply(lights_, l, l->slot_, add); }
void RenderSystem::List(Outline* o, bool add) { Apply(outlines_, o, o->slot_, add); }

}  // namespace engine
