// RenderSystem: the enabled renderers, lights and outlines of the world, one list per kind, kept
// by their OnEnable / OnDisable. The desktop walks these lists each frame; the lists must not be
// changed during that walk (draw between frames).
#pragma once

#include "engine/core/LiveList.h"
#include "engine/core/WorldSystem.h"

namespace engine {

class LineRenderer;
class Light;
class MeshRenderer;
class Outline;
class SpriteRenderer;
class TextMesh3D;

class RenderSystem final : public WorldSystem {
public:
    explicit RenderSystem(World& world) : WorldSystem(world) {}

    const LiveList<MeshRenderer>& meshRenderers() const noexcept { return meshes_; }
    const LiveList<SpriteRenderer>& spriteRenderers() const noexcept { return sprites_; }
    const LiveList<LineRenderer>& lineRenderers() const noexcept { return lines_; }
    const LiveList<TextMesh3D>& textMeshes() const noexcept { return texts_; }
    const LiveList<Light>& lights() const noexcept { return lights_; }
    const LiveList<Outline>& outlines() const noexcept { return outlines_; }

    // Called by the components as they are enabled (add) and disabled.
    void List(MeshRenderer* r, bool add);
    void List(SpriteRenderer* r, bool add);
    void List(LineRenderer* r, bool add);
    void List(TextMesh3D* r, bool add);
    void List(Light* l, bool add);
    void List(Outline* o, bool add);

private:
    LiveList<MeshRenderer> meshes_;
    LiveList<SpriteRenderer> sprites_;
    LiveList<LineRenderer> lines_;
    LiveList<TextMesh3D> texts_;
    LiveList<Light> lights_;
    LiveList<Outline> outlines_;
};

}  // namespace engine
