/*
 * Draws a world in one pass per camera: first the cameras that target textures, then the main
 * camera into the framebuffer bound on entry. Render works out the lighting once, and DrawView
 * clears, has Begin load the culling planes and uniforms, then draws solid meshes with the lit
 * program and blended effects with the unlit one. The planes, the batch and the sorted list are
 * members overwritten by each view, so views have to run one after another.
 */
#include "engine/render/desktop/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh3D.h"
#include "engine/render/desktop/WorldTextMesher.h"
#include "engine/ui/desktop/SpriteTextures.h"

namespace engine::gl {
namespace {

// Fog shared by both programs: 0 none, 1 linear, 2 exponential, 3 squared exponential.
constexpr const char* kFogFunction = R"(
uniform int uFogMode;
uniform vec3 uFogColor;
uniform float uFogDensity;
uniform float uFogStart;
uniform float uFogEnd;
uniform vec3 uCameraPos;
vec3 ApplyFog(vec3 c, vec3 world) {
    if (uFogMode == 0) return c;
    float d = length(world - uCameraPos);
    float f = 1.0;
    if (uFogMode == 1) f = (uFogEnd - d) / max(uFogEnd - uFogStart, 0.0001);
    else if (uFogMode == 2) f = exp(-uFogDensity * d);
    else f = exp(-pow(uFogDensity * d, 2.0));
    return mix(uFogColor, c, clamp(f, 0.0, 1.0));
}
)";

// The world position goes on to the fragment stage for the fog distance. Normals have their own
// matrix, since the model matrix would tilt them under uneven scaling.
const char* kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
uniform mat4 uModel;
uniform mat3 uNormal;
uniform mat4 uViewProj;
out vec3 vNormal;
out vec3 vWorld;
void main() {
    vec4 w = uModel * vec4(aPos, 1.0);
    vWorld = w.xyz;
    vNormal = uNormal * aNormal;
    gl_Position = uViewProj * w;
}
)";

// uLightDir is the way the light travels, hence the minus: a surface facing the light gets 1, one
// turned away is held at 0. Fog comes after lighting and leaves alpha alone. Linear fog from 10 to
// 50 at distance 30 gives f = (50 - 30) / 40 = 0.5, half surface and half fog colour; beyond 50
// only fog remains.
const std::string kLitFragment = std::string(R"(#version 330 core
in vec3 vNormal;
in vec3 vWorld;
uniform vec4 uColor;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
out vec4 fragColor;
)") + kFogFunction + R"(
void main() {
    vec3 n = normalize(vNormal);
    float diffuse = max(dot(n, -uLightDir), 0.0);
    vec3 c = uColor.rgb * (uAmbient + uLightColor * diffuse);
    fragColor = vec4(ApplyFog(c, vWorld), uColor.a);
}
)";

// Positions arrive in world space and there is no model matrix, so one batch can hold vertices of
// many objects.
const char* kUnlitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
out vec2 vUv;
out vec4 vColor;
out vec3 vWorld;
void main() {
    vUv = aUv;
    vColor = aColor;
    vWorld = aPos;
    gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

// Fragments with an alpha of 1/255 (about 0.0039) or less are dropped, as they would hardly change
// the picture.
const std::string kUnlitFragment = std::string(R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
in vec3 vWorld;
uniform sampler2D uTexture;
out vec4 fragColor;
)") + kFogFunction + R"(
void main() {
    vec4 c = texture(uTexture, vUv) * vColor;
    if (c.a <= 0.004) discard;
    fragColor = vec4(ApplyFog(c.rgb, vWorld), c.a);
}
)";

// A 32 x 32 white disc whose alpha falls off towards the rim.
GlTexture MakeDot() {
    constexpr int n = 32;
    std::vector<unsigned char> px(n * n * 4);
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            // The half steps to the pixel's centre, and the rest maps 0..32 to -1..1. Pixel (27,
            // 16) gives dx 0.719 and dy 0.031, so a is 0.281.
            float dx = (float(x) + 0.5f) / n * 2 - 1, dy = (float(y) + 0.5f) / n * 2 - 1;
            float a = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            unsigned char* p = &px[size_t(y * n + x) * 4];
            p[0] = p[1] = p[2] = 255;
            // Doubling a keeps the inner half of the radius fully opaque and fades the outer half:
            // a = 0.281 gives alpha 143, while the corners, over 1 from the centre, give 0.
            p[3] = (unsigned char)(std::min(1.0f, a * 2.0f) * 255.0f);
        }
    }
    return GlTexture(n, n, px.data());
}

}  // namespace

SceneRenderer::SceneRenderer(const DesktopFonts& fonts, SpriteTextures& sprites, RenderTargets& targets)
    : sprites_(sprites), targets_(targets) {
    meshes_ = std::make_unique<GlMeshes>();
    lit_ = std::make_unique<GlShader>(kLitVertex, kLitFragment.c_str());
    unlit_ = std::make_unique<GlShader>(kUnlitVertex, kUnlitFragment.c_str());
    if (!lit_->ok()) error_ = "cannot build the 3D shader: " + lit_->error();
    if (!unlit_->ok()) error_ += "cannot build the effects shader: " + unlit_->error();
    // The rest needs both programs. After a failure batch_, texts_ and the textures stay unmade,
    // so nothing may be rendered; error_ then carries the log of each program that failed.
    if (!ok()) return;
    batch_ = std::make_unique<GlBatch>();
    texts_ = std::make_unique<WorldTextMesher>(fonts, sprites);
    blended_.reserve(64);
    dot_ = MakeDot();
    const unsigned char whitePixel[4] = {255, 255, 255, 255};
    // White leaves the vertex colour unchanged when multiplied, so untextured shapes can use the
    // same program as pictures.
    white_ = GlTexture(1, 1, whitePixel);
    const GlShader& l = *lit_;
    // The values are matched by position, so this order must follow the fields of litU_; the same
    // holds for unlitU_ below.
    litU_ = {l.Location("uModel"),      l.Location("uNormal"),     l.Location("uViewProj"),  l.Location("uColor"),
             l.Location("uLightDir"),   l.Location("uLightColor"), l.Location("uAmbient"),   l.Location("uCameraPos"),
             l.Location("uFogMode"),    l.Location("uFogColor"),   l.Location("uFogDensity"), l.Location("uFogStart"),
             l.Location("uFogEnd")};
    const GlShader& u = *unlit_;
    unlitU_ = {u.Location("uViewProj"), u.Location("uTexture"),    u.Location("uCameraPos"), u.Location("uFogMode"),
               u.Location("uFogColor"), u.Location("uFogDensity"), u.Location("uFogStart"),  u.Location("uFogEnd")};
}

SceneRenderer::~SceneRenderer() = default;

// Tests a sphere against the planes of the latest Begin: it is out when its centre lies more than
// the radius behind one of them. At distance -2, a radius of 1.5 is culled and a radius of 3 is
// kept. A sphere just outside a corner of the view may still pass, which costs a draw but loses
// nothing visible.
bool SceneRenderer::Culled(const Vector3& c, float radius) const {
    for (const Vector4& p : planes_)
        if (p.x * c.x + p.y * c.y + p.z * c.z + p.w < -radius) return true;
    return false;
}

// Must run before a view's culling and drawing. Uniforms go to the program in use, so each block
// follows its own Use; the unlit program is left active, which is why DrawMeshes selects the lit
// one again.
void SceneRenderer::Begin(const Camera& camera, const SceneLighting& lighting) {
    viewProj_ = camera.viewProjectionMatrix();
    // The view's six planes from the matrix rows (pointing inwards), for culling.
    Matrix4 m = glm::transpose(viewProj_);
    // After the transpose m[i] is row i of the matrix. A point is in view when -w <= x <= w, so w
    // + x >= 0 gives row 3 plus row 0 as the left plane, and w - x >= 0 the right one; y and z
    // follow the same pattern.
    planes_[0] = m[3] + m[0];
    planes_[1] = m[3] - m[0];
    planes_[2] = m[3] + m[1];
    planes_[3] = m[3] - m[1];
    planes_[4] = m[3] + m[2];
    planes_[5] = m[3] - m[2];
    // Dividing by the length of the normal turns the plane equation into a distance in world
    // units, which Culled compares with a radius.
    for (Vector4& p : planes_) p /= glm::length(Vector3(p));

    Vector3 cameraPos = camera.transform()->GetPosition();
    // Mode 0 makes ApplyFog return the colour untouched, whatever the other fog values are.
    int fogMode = lighting.fog ? lighting.fogMode : 0;
    lit_->Use();
    GlShader::Set(litU_.viewProj, viewProj_);
    GlShader::Set(litU_.lightDir, glm::normalize(lighting.lightDirection));
    GlShader::Set(litU_.lightColor, lighting.lightColor);
    GlShader::Set(litU_.ambient, lighting.ambient);
    GlShader::Set(litU_.cameraPos, cameraPos);
    GlShader::Set(litU_.fogMode, fogMode);
    GlShader::Set(litU_.fogColor, lighting.fogColor);
    GlShader::Set(litU_.fogDensity, lighting.fogDensity);
    GlShader::Set(litU_.fogStart, lighting.fogStart);
    GlShader::Set(litU_.fogEnd, lighting.fogEnd);
    unlit_->Use();
    GlShader::Set(unlitU_.viewProj, viewProj_);
    // The sampler holds a texture unit, not a texture id: effects have to be bound to unit 0.
    GlShader::Set(unlitU_.texture, 0);
    GlShader::Set(unlitU_.cameraPos, cameraPos);
    GlShader::Set(unlitU_.fogMode, fogMode);
    GlShader::Set(unlitU_.fogColor, lighting.fogColor);
    GlShader::Set(unlitU_.fogDensity, lighting.fogDensity);
    GlShader::Set(unlitU_.fogStart, lighting.fogStart);
    GlShader::Set(unlitU_.fogEnd, lighting.fogEnd);
}

// Expects the lit program in use with the view's uniforms loaded by Begin.
void SceneRenderer::DrawMesh(Primitive primitive, const Matrix4& model, const Color& color) {
    GlShader::Set(litU_.model, model);
    // The inverse transpose keeps normals at right angles to a stretched surface. With a scale of
    // 2 along x, the normal (1, 1, 0) becomes (0.5, 1, 0) and the tangent (1, -1, 0) becomes (2,
    // -1, 0); their dot product is still 0. The changed length is evened out in the fragment
    // shader.
    GlShader::Set(litU_.normal, glm::mat3(glm::transpose(glm::inverse(model))));
    GlShader::Set(litU_.color, Vector4(color.r, color.g, color.b, color.a));
    meshes_->Draw(primitive);
}

SceneLighting SceneRenderer::Lighting(World& world, RenderSystem* render) {
    SceneLighting l;
    const RenderSettings& rs = RenderSettings::Of(world);
    l.ambient = {rs.ambientLight.r, rs.ambientLight.g, rs.ambientLight.b};
    l.sky = rs.skyColor;
    l.fog = rs.fog;
    // These numbers are the ones ApplyFog tests for; anything but linear or exponential falls to
    // 3.
    l.fogMode = rs.fogMode == FogMode::Linear ? 1 : rs.fogMode == FogMode::Exponential ? 2 : 3;
    l.fogColor = {rs.fogColor.r, rs.fogColor.g, rs.fogColor.b};
    l.fogDensity = rs.fogDensity;
    l.fogStart = rs.fogStartDistance;
    l.fogEnd = rs.fogEndDistance;
    // The sun: the settings' light, else the first directional light listed; none leaves the
    // scene lit by the ambient light alone.
    const Light* sun = rs.sun.Get();
    // A chosen sun that is inactive counts as none. The callback can't stop the loop, so the !sun
    // test is what keeps the first directional light.
    if (!sun || !sun->isActiveAndEnabled()) {
        sun = nullptr;
        if (render)
            render->lights().ForEach([&](Light* light) {
                if (!sun && light->type == LightType::Directional) sun = light;
            });
    }
    if (sun) {
        l.lightDirection = sun->direction();
        // Intensity is folded into the colour, so the shader needs no separate factor: 0.5 at
        // intensity 2 arrives as 1.0, and values above 1 are possible.
        l.lightColor = Vector3(sun->color.r, sun->color.g, sun->color.b) * sun->intensity;
    } else {
        l.lightColor = {0, 0, 0};
    }
    return l;
}

void SceneRenderer::DrawMeshes(RenderSystem& render, const Camera& camera) {
    lit_->Use();
    render.meshRenderers().ForEach([&](MeshRenderer* mesh) {
        if (!camera.DrawsLayer(mesh->gameObject()->layer)) return;
        Bounds b = mesh->bounds();
        // The length of the extents reaches the box's corners, so the sphere encloses the whole
        // box: extents of 0.5 on each axis give a radius of about 0.866.
        if (Culled(b.center, glm::length(b.extents))) {
            ++culled_;
            return;
        }
        // Both counters add up over all views of a frame, so a mesh seen by two cameras counts
        // twice; outline passes aren't counted.
        ++drawn_;
        DrawMesh(Primitive(int(mesh->primitive)), mesh->transform()->LocalToWorldMatrix(), mesh->EffectiveColor());
    });
    // An outlined object is marked in the stencil where it shows, then drawn again slightly
    // larger in the outline colour outside that mark: a rim around its visible shape.
    if (render.outlines().empty()) return;
    glEnable(GL_STENCIL_TEST);
    // The marking pass redraws the mesh at the depth it already wrote. Under GL_LESS those equal
    // depths would fail and nothing would be marked.
    glDepthFunc(GL_LEQUAL);
    render.outlines().ForEach([&](Outline* outline) {
        auto* mesh = outline->gameObject()->GetComponent<MeshRenderer>();
        if (!mesh || !mesh->isActiveAndEnabled() || !camera.DrawsLayer(mesh->gameObject()->layer)) return;
        const Matrix4& m = mesh->transform()->LocalToWorldMatrix();
        Primitive shape = Primitive(int(mesh->primitive));
        // Cleared for each object, or the mark of one outlined shape would cut holes in the rim of
        // the next.
        glClear(GL_STENCIL_BUFFER_BIT);
        glStencilFunc(GL_ALWAYS, 1, 0xFF);
        // The mark is written only where the depth test passes, so parts hidden behind other
        // objects stay unmarked.
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        // This pass is for the stencil alone; with colour writes on, it would paint the object
        // white.
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        DrawMesh(shape, m, Color::White());
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glStencilFunc(GL_NOTEQUAL, 1, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
        Color c = outline->color;
        // The scale is applied before the model matrix, so the shape grows about its own origin: a
        // sphere of radius 0.5 becomes 0.54 before the object's own scale.
        GlShader::Set(litU_.model, m * glm::scale(Matrix4(1.0f), Vector3(1.08f)));
        GlShader::Set(litU_.normal, glm::mat3(0.0f));
        // With no normal only the ambient term lights it; the colour is scaled back up for that.
        GlShader::Set(litU_.color, Vector4(c.r, c.g, c.b, 1.0f) * 3.0f);
        meshes_->Draw(shape);
    });
    // Both states are put back for the effects and for the next view, whose meshes expect the
    // plain depth test.
    glDisable(GL_STENCIL_TEST);
    glDepthFunc(GL_LESS);
}

void SceneRenderer::BatchLines(RenderSystem& render, const Camera& camera) {
    Quaternion facing = camera.transform()->GetRotation();
    Vector3 forward = facing * math::kForward;
    render.lineRenderers().ForEach([&](LineRenderer* line) {
        const std::vector<Vector3>& pts = line->positions();
        if (pts.size() < 2 || !camera.DrawsLayer(line->gameObject()->layer)) return;
        const Matrix4& toWorld = line->transform()->LocalToWorldMatrix();
        // Four points make three segments, or four in a loop, where the modulo below joins the
        // last point to the first.
        size_t segments = line->loop ? pts.size() : pts.size() - 1;
        for (size_t i = 0; i < segments; ++i) {
            Vector3 a = pts[i], b = pts[(i + 1) % pts.size()];
            if (!line->useWorldSpace) {
                a = Vector3(toWorld * Vector4(a, 1.0f));
                b = Vector3(toWorld * Vector4(b, 1.0f));
            }
            // Width and colour run by segment count, not by length: of four segments, the second
            // spans 0.25 to 0.5 however long it is.
            float ta = float(i) / float(segments), tb = float(i + 1) / float(segments);
            // Each segment is a ribbon turned to face the camera.
            Vector3 side = glm::cross(b - a, forward);
            float len = glm::length(side);
            // The cross product vanishes when the segment has no length or points straight along
            // the view. Such a ribbon has no side to widen, and dividing by its length would yield
            // invalid positions.
            if (len < 1e-6f) continue;
            side /= len;
            // Half the width goes to either side. It is applied after the move to world space, so
            // the object's scale doesn't thicken the line.
            Vector3 wa = side * (line->WidthAt(ta) * 0.5f), wb = side * (line->WidthAt(tb) * 0.5f);
            Color ca = line->ColorAt(ta), cb = line->ColorAt(tb);
            BatchVertex v0{a - wa, {0, 0}, {ca.r, ca.g, ca.b, ca.a}}, v1{a + wa, {0, 0}, {ca.r, ca.g, ca.b, ca.a}};
            BatchVertex v2{b + wb, {0, 0}, {cb.r, cb.g, cb.b, cb.a}}, v3{b - wb, {0, 0}, {cb.r, cb.g, cb.b, cb.a}};
            batch_->Triangle(v0, v1, v2);
            batch_->Triangle(v0, v2, v3);
        }
    });
}

void SceneRenderer::BatchSpritesAndTexts(RenderSystem& render, const Camera& camera) {
    Vector3 eye = camera.transform()->GetPosition();
    Vector3 forward = camera.transform()->GetRotation() * math::kForward;
    // Sprites and texts are gathered in one list so that they can be sorted against each other.
    blended_.clear();
    render.spriteRenderers().ForEach([&](SpriteRenderer* sprite) {
        if (!camera.DrawsLayer(sprite->gameObject()->layer)) return;
        Bounds b = sprite->bounds();
        if (b.extents == Vector3(0.0f) || Culled(b.center, glm::length(b.extents))) return;
        // Depth is measured along the view direction, not as the straight distance to the eye, so
        // items on a plane parallel to the screen share one depth.
        blended_.push_back({sprite->sortingOrder, glm::dot(b.center - eye, forward), sprite, false});
    });
    render.textMeshes().ForEach([&](TextMesh3D* text) {
        if (!camera.DrawsLayer(text->gameObject()->layer)) return;
        Vector3 at = text->transform()->GetPosition();
        blended_.push_back({text->sortingOrder, glm::dot(at - eye, forward), text, true});
    });
    // Effects write no depth, so the order of drawing decides what covers what: lower sorting
    // orders first, and farther before nearer within an order. Items of (order 0, depth 3), (0, 8)
    // and (1, 20) are drawn as 8, 3, 20. Full ties have no fixed order.
    std::sort(blended_.begin(), blended_.end(), [](const Blended& a, const Blended& b) {
        return a.order != b.order ? a.order < b.order : a.depth > b.depth;
    });

    for (const Blended& item : blended_) {
        if (item.text) {
            const auto& text = static_cast<const TextMesh3D&>(*item.renderer);
            // A text's size is known only after its layout, so it is culled here and not while
            // gathering.
            if (texts_->Layout(text, camera) && !Culled(texts_->centre(), texts_->radius())) texts_->Emit(text, *batch_);
            continue;
        }
        // The sprite's picture on its box in the object's x-y plane (placed by its pivot),
        // mirrored by the flips; a sprite without a picture is a plain box of its colour.
        const auto& sprite = static_cast<const SpriteRenderer&>(*item.renderer);
        Bounds local = sprite.localBounds();
        const Matrix4& m = sprite.transform()->LocalToWorldMatrix();
        Vector3 c = Vector3(m * Vector4(local.center, 1.0f));
        // The first two matrix columns are the object's x and y axes in the world, scale included.
        // With a scale of 2 and an extent of 0.5, r is 1 long and the quad 2 wide.
        Vector3 r = Vector3(m[0]) * local.extents.x, u = Vector3(m[1]) * local.extents.y;
        const GlTexture* picture = sprites_.Find(sprite.sprite);
        batch_->UseTexture(picture ? picture->id() : white_.id());
        Vector2 uvMin{0, 0}, uvMax{1, 1};
        // Swapping texture coordinates mirrors the picture while the corners stay where they are.
        if (sprite.flipX) std::swap(uvMin.x, uvMax.x);
        if (sprite.flipY) std::swap(uvMin.y, uvMax.y);
        Color col = sprite.color, tint = sprite.EffectiveColor();
        batch_->Quad(c - r - u, c + r - u, c + r + u, c - r + u,
                     {col.r * tint.r, col.g * tint.g, col.b * tint.b, col.a * tint.a}, uvMin, uvMax);
    }
}

void SceneRenderer::Render(World& world, int width, int height) {
    drawn_ = culled_ = 0;
    RenderSystem* render = world.FindSystem<RenderSystem>();
    SceneLighting lighting = Lighting(world, render);
    // Cameras that draw into textures go first, so the interface shows this frame's pictures.
    targets_.Prune();
    if (CameraSystem* cameras = world.FindSystem<CameraSystem>()) {
        GLint screen = 0;
        // The window's framebuffer need not be 0, so the one bound on entry is remembered and
        // restored after the texture cameras.
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &screen);
        bool bound = false;
        cameras->cameras().ForEach([&](Camera* camera) {
            if (!camera->targetTexture) return;
            RenderTargets::Target* target = targets_.Acquire(camera->targetTexture);
            // A refused target skips this camera alone; the others still draw.
            if (!target) return;
            glBindFramebuffer(GL_FRAMEBUFFER, target->framebuffer);
            bound = true;
            DrawView(world, render, camera, lighting, target->width, target->height, true);
            target->drawn = true;
        });
        if (bound) glBindFramebuffer(GL_FRAMEBUFFER, GLuint(screen));
    }
    Camera* camera = Camera::main(world);
    // A main camera that draws into a texture leaves the window to its clear colour.
    if (camera && camera->targetTexture) camera = nullptr;
    // Called even without a camera, since DrawView then still clears the window.
    DrawView(world, render, camera, lighting, width, height, false);
}

void SceneRenderer::DrawView(World& world, RenderSystem* render, const Camera* camera, const SceneLighting& lighting,
                             int width, int height, bool toTexture) {
    Color clear = lighting.sky;
    if (camera && camera->clearFlags == CameraClearFlags::SolidColor) clear = camera->backgroundColor;
    glViewport(0, 0, width, height);
    // glClear is limited by the scissor box but not by the viewport, so a leftover scissor would
    // leave parts of the target uncleared.
    glDisable(GL_SCISSOR_TEST);
    // The window is always cleared to an opaque colour; a texture keeps its alpha (a clear
    // background lets the interface show through) and its old picture under Depth or Nothing.
    GLbitfield clearBits = GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
    if (!toTexture || !camera ||
        (camera->clearFlags != CameraClearFlags::Depth && camera->clearFlags != CameraClearFlags::Nothing))
        clearBits |= GL_COLOR_BUFFER_BIT;
    glClearColor(clear.r, clear.g, clear.b, toTexture ? clear.a : 1.0f);
    glClear(clearBits);
    if (!camera) return;

    Vector4 r = camera->pixelRect();
    // From here the camera draws into its own rectangle, while the clear above covered the whole
    // target.
    glViewport(GLint(r.x), GLint(r.y), GLsizei(r.z), GLsizei(r.w));
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    // Both faces are drawn, so flat shapes and mirrored sprites show from behind too.
    glDisable(GL_CULL_FACE);
    Begin(*camera, lighting);

    if (render) DrawMeshes(*render, *camera);

    // Effects last, blended over the solid world without writing depth.
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    // Lines are plain coloured ribbons (the white texture); sprites and texts carry their own.
    batch_->Clear();
    batch_->UseTexture(white_.id());
    if (render) {
        BatchLines(*render, *camera);
        BatchSpritesAndTexts(*render, *camera);
    }
    if (!batch_->empty()) {
        unlit_->Use();
        batch_->Draw();
    }
    // The particles reuse this batch; without the clear, the lines, sprites and texts would be
    // drawn a second time.
    batch_->Clear();
    DrawParticles(world, *camera);
    // glClear obeys the depth mask: left off, the next view's depth clear would do nothing.
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
    glBindVertexArray(0);
    glViewport(0, 0, width, height);
}

void SceneRenderer::DrawParticles(World& world, const Camera& camera) {
    AnimationSystem* animation = world.FindSystem<AnimationSystem>();
    if (!animation) return;
    Quaternion facing = camera.transform()->GetRotation();
    // The quads are spanned by the camera's own right and up axes, so each particle faces the
    // screen whatever its object's rotation.
    Vector3 right = facing * math::kRight, up = facing * math::kUp;
    for (ParticleSystem* ps : animation->particleSystems()) {
        if (!ps || ps->particles().empty() || !ps->gameObject()->activeInHierarchy() ||
            !camera.DrawsLayer(ps->gameObject()->layer))
            continue;
        bool local = ps->simulationSpace == ParticleSystemSimulationSpace::Local;
        const Matrix4& toWorld = ps->transform()->LocalToWorldMatrix();
        for (const Particle& p : ps->particles()) {
            // Local particles follow their object as it moves; the others already hold world
            // positions.
            Vector3 at = local ? Vector3(toWorld * Vector4(p.position, 1.0f)) : p.position;
            float h = p.size * 0.5f;
            // A corner lies about 1.414 half sizes from the centre, so 1.5 covers the quad: size 2
            // gives h = 1, corners at 1.414 and a radius of 1.5.
            if (Culled(at, h * 1.5f)) continue;
            Vector3 dx = right * h, dy = up * h;
            batch_->Quad(at - dx - dy, at + dx - dy, at + dx + dy, at - dx + dy,
                         Vector4(p.color.r, p.color.g, p.color.b, p.color.a));
        }
    }
    if (batch_->empty()) return;
    unlit_->Use();
    // The soft dot serves the particles of all systems, so they go out in one batch, unsorted and
    // over the other effects.
    dot_.Bind(0);
    batch_->Draw();
}

}  // namespace engine::gl
