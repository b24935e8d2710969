#include "engine/render/desktop/DesktopRenderer.h"

#include <SDL.h>
#include <epoxy/gl.h>
#include <imgui.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/World.h"
#include "engine/render/desktop/GlMeshes.h"
#include "engine/render/desktop/GlShader.h"

namespace engine::gl {
namespace {

const char* kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
uniform mat4 uModel;
uniform mat4 uViewProj;
out vec3 vNormal;
out vec3 vWorld;
void main() {
    vec4 w = uModel * vec4(aPos, 1.0);
    vWorld = w.xyz;
    vNormal = mat3(transpose(inverse(uModel))) * aNormal;
    gl_Position = uViewProj * w;
}
)";

const char* kLitFragment = R"(#version 330 core
in vec3 vNormal;
in vec3 vWorld;
uniform vec4 uColor;
uniform vec3 uLightDir;     // direction the light travels
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPos;
uniform vec3 uFogColor;
uniform float uFogDensity;  // 0: no fog
out vec4 fragColor;
void main() {
    vec3 n = normalize(vNormal);
    float diffuse = max(dot(n, -normalize(uLightDir)), 0.0);
    vec3 c = uColor.rgb * (uAmbient + uLightColor * diffuse);
    float d = length(vWorld - uCameraPos);
    float fog = uFogDensity > 0.0 ? clamp(exp(-pow(uFogDensity * d, 2.0)), 0.0, 1.0) : 1.0;
    fragColor = vec4(mix(uFogColor, c, fog), uColor.a);
}
)";

}  // namespace

DesktopRenderer::DesktopRenderer() {
    meshes_ = std::make_unique<GlMeshes>();
    lit_ = std::make_unique<GlShader>(kLitVertex, kLitFragment);
    if (!lit_->ok()) error_ = "cannot build the 3D shader: " + lit_->error();
}

DesktopRenderer::~DesktopRenderer() = default;

void DesktopRenderer::HandleEvent(World&, const SDL_Event*) {}

void DesktopRenderer::Render3D(World& world, int width, int height) {
    glViewport(0, 0, width, height);
    glClearColor(0.53f, 0.75f, 0.95f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);

    GameObject* cam = world.FindWithTag("MainCamera");
    glm::mat4 camWorld = cam ? cam->transform()->LocalToWorldMatrix() : glm::mat4(1.0f);
    glm::mat4 view = glm::inverse(camWorld);
    float aspect = height > 0 ? float(width) / float(height) : 1.0f;
    glm::mat4 proj = glm::perspectiveLH_NO(glm::radians(60.0f), aspect, 0.3f, 1000.0f);

    lit_->Use();
    GlShader::Set(lit_->Location("uViewProj"), proj * view);
    GlShader::Set(lit_->Location("uLightDir"), glm::normalize(glm::vec3(0.3f, -1.0f, 0.5f)));
    GlShader::Set(lit_->Location("uLightColor"), glm::vec3(0.9f));
    GlShader::Set(lit_->Location("uAmbient"), glm::vec3(0.35f));
    GlShader::Set(lit_->Location("uCameraPos"), glm::vec3(camWorld[3]));
    GlShader::Set(lit_->Location("uFogColor"), glm::vec3(0.53f, 0.75f, 0.95f));
    GlShader::Set(lit_->Location("uFogDensity"), 0.0f);
    GLint model = lit_->Location("uModel");
    GLint color = lit_->Location("uColor");
    if (GameObject* ground = world.Find("Ground")) {
        GlShader::Set(model, ground->transform()->LocalToWorldMatrix());
        GlShader::Set(color, glm::vec4(0.45f, 0.7f, 0.35f, 1.0f));
        meshes_->Draw(Primitive::Cube);
    }
    glBindVertexArray(0);
}

void DesktopRenderer::Render(World& world, int width, int height) {
    Render3D(world, width, height);
    ImGui::SetNextWindowPos(ImVec2(8, 8));
    ImGui::Begin("##scene", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoBackground);
    ImGui::Text("%s (%d)", world.activeSceneName().c_str(), world.activeSceneIndex());
    ImGui::End();
}

}  // namespace engine::gl
