/*
 * Owns the desktop's painters and runs them in a fixed order each frame: scene, interface,
 * developer windows, advertisements, scene label. The constructor builds the shared fonts, sprites
 * and targets before the painters that hold references to them. It also lends the interface a text
 * measurer, which the destructor takes back.
 */
#include "engine/render/desktop/DesktopRenderer.h"

#include "engine/render/desktop/AdOverlay.h"

#include <imgui.h>

#include <iterator>

#include <fmt/format.h>

#include "engine/core/World.h"
#include "engine/render/desktop/RenderTargets.h"
#include "engine/render/desktop/SceneRenderer.h"
#include "engine/ui/DebugGui.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/desktop/DesktopFonts.h"
#include "engine/ui/desktop/ImGuiDebugGui.h"
#include "engine/ui/desktop/SpriteTextures.h"
#include "engine/ui/desktop/UiPainter.h"

namespace engine::gl {

DesktopRenderer::DesktopRenderer(World& world, const std::string& spriteFolder) : world_(world) {
    targets_ = std::make_unique<RenderTargets>();
    fonts_ = std::make_unique<DesktopFonts>();
    sprites_ = std::make_unique<SpriteTextures>(spriteFolder);
    scene_ = std::make_unique<SceneRenderer>(*fonts_, *sprites_, *targets_);
    // On failure ui_ and debugGui_ stay null. Render uses ui_ without a check, so callers must
    // test ok() first.
    if (!scene_->ok()) {
        error_ = scene_->error();
        return;
    }
    ui_ = std::make_unique<UiPainter>(*fonts_, *sprites_, *targets_);
    debugGui_ = std::make_unique<ImGuiDebugGui>(*fonts_);
    // Layouts measure texts with the fonts they are drawn with.
    if (fonts_->loaded()) {
        // The lambda keeps a raw pointer into ui_, so it must not outlive this renderer.
        TextPainter* text = &ui_->text();
        world_.GetSystem<UiSystem>().SetTextMeasurer(
            [text](const std::vector<TextRun>& runs, float maxWidth) { return text->Measure(runs, maxWidth); });
    }
}

DesktopRenderer::~DesktopRenderer() {
    // Runs before the members are destroyed, so the interface lets go of the measurer while its
    // painter still exists. The world must therefore outlive this renderer.
    if (UiSystem* ui = world_.FindSystem<UiSystem>()) ui->SetTextMeasurer({});
}

void DesktopRenderer::Render(int width, int height) {
    scene_->Render(world_, width, height);
    // ImGui's background list lies behind its windows, which keeps the developer windows above the
    // game's interface.
    ui_->Paint(world_, ImGui::GetBackgroundDrawList(), width, height);
    if (DebugGuiSystem* debug = world_.FindSystem<DebugGuiSystem>()) debug->Draw(*debugGui_);
    DrawAdOverlay(world_, width, height);

    // The scene's name and build index in the corner, for whoever plays on the desktop.
    label_.clear();
    fmt::format_to(std::back_inserter(label_), "{} ({})", world_.activeSceneName(), world_.activeSceneIndex());
    ImDrawList* fg = ImGui::GetForegroundDrawList();
    // A translucent black copy one pixel down and right gives the white text a shadow, readable on
    // bright scenes.
    fg->AddText(fonts_->Debug(), DesktopFonts::kDebugPixels, ImVec2(9, 9), IM_COL32(0, 0, 0, 160), label_.c_str());
    fg->AddText(fonts_->Debug(), DesktopFonts::kDebugPixels, ImVec2(8, 8), IM_COL32(255, 255, 255, 255), label_.c_str());
}

}  // namespace engine::gl
