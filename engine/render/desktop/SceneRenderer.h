// SceneRenderer: the 3D view. First each camera with a target texture draws into that texture's
// framebuffer; then the window is cleared to the main camera's background (or the scene's sky)
// and the world drawn from the main camera. Each camera draws what lies on the layers of its
// culling mask: the mesh renderers' primitives lit by the sun and the ambient light, with fog,
// culled against the view; outlines; lines as camera-facing ribbons; sprites with their
// pictures; world texts; and the camera-facing quads of particles. Sprites and
// texts are blended over the solid world, depth-tested against it (a label behind a wall is
// hidden), in their sorting order and, within one order, from the farthest to the nearest.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/desktop/GlBatch.h"
#include "engine/render/desktop/GlMeshes.h"
#include "engine/render/desktop/GlShader.h"
#include "engine/render/desktop/GlTexture.h"
#include "engine/render/desktop/RenderTargets.h"

namespace engine {
class World;
class Camera;
class Renderer;
class RenderSystem;
}  // namespace engine

namespace engine::gl {

// The lighting of a frame, from the scene's light and render settings.
struct SceneLighting {
    Vector3 lightDirection{0.3f, -1.0f, 0.5f};  // the way the light travels (normalised)
    Vector3 lightColor{0.9f, 0.9f, 0.9f};       // colour times intensity
    Vector3 ambient{0.35f, 0.35f, 0.35f};
    Color sky{0.53f, 0.75f, 0.95f, 1.0f};       // cleared to under a skybox camera
    bool fog = false;
    int fogMode = 3;                            // 1 linear, 2 exponential, 3 squared exponential
    Vector3 fogColor{0.5f, 0.5f, 0.5f};
    float fogDensity = 0.01f;
    float fogStart = 0, fogEnd = 300;           // metres (linear)
};

class DesktopFonts;
class SpriteTextures;
class WorldTextMesher;

class SceneRenderer {
public:
    // Needs the ImGui context the fonts live in. `targets`: the framebuffers of the render textures.
    SceneRenderer(const DesktopFonts& fonts, SpriteTextures& sprites, RenderTargets& targets);
    ~SceneRenderer();
    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }

    // Draws the cameras' textures, then the world into the current framebuffer (`width` x
    // `height` pixels).
    void Render(World& world, int width, int height);

    // Meshes drawn and culled in the last frame (for the frame statistics).
    int drawnMeshes() const noexcept { return drawn_; }
    int culledMeshes() const noexcept { return culled_; }

private:
    // `render`: the world's render system, null when it has none.
    static SceneLighting Lighting(World& world, RenderSystem* render);
    // One camera's view into the bound framebuffer of `width` x `height` pixels; a null camera
    // only clears.
    void DrawView(World& world, RenderSystem* render, const Camera* camera, const SceneLighting& lighting, int width,
                  int height, bool toTexture);
    void Begin(const Camera& camera, const SceneLighting& lighting);
    void DrawMeshes(RenderSystem& render, const Camera& camera);
    void BatchLines(RenderSystem& render, const Camera& camera);
    void BatchSpritesAndTexts(RenderSystem& render, const Camera& camera);
    void DrawMesh(Primitive primitive, const Matrix4& model, const Color& color);
    void DrawParticles(World& world, const Camera& camera);
    // True when a sphere (world centre, radius) lies wholly outside the view.
    bool Culled(const Vector3& centre, float radius) const;

    std::unique_ptr<GlMeshes> meshes_;
    std::unique_ptr<GlShader> lit_;
    std::unique_ptr<GlShader> unlit_;
    std::unique_ptr<GlBatch> batch_;
    SpriteTextures& sprites_;
    RenderTargets& targets_;
    std::unique_ptr<WorldTextMesher> texts_;
    // A sprite or world text in blending order.
    struct Blended {
        int order;             // sorting order
        float depth;           // metres along the view
        const Renderer* renderer;
        bool text;
    };
    std::vector<Blended> blended_;
    GlTexture dot_;    // soft round particle
    GlTexture white_;  // plain colour
    struct LitUniforms {
        GLint model, normal, viewProj, color, lightDir, lightColor, ambient, cameraPos, fogMode, fogColor, fogDensity,
            fogStart, fogEnd;
    } litU_{};
    struct UnlitUniforms {
        GLint viewProj, texture, cameraPos, fogMode, fogColor, fogDensity, fogStart, fogEnd;
    } unlitU_{};
    Matrix4 viewProj_{1.0f};
    Vector4 planes_[6];
    int drawn_ = 0, culled_ = 0;
    std::string error_;
};

}  // namespace engine::gl
