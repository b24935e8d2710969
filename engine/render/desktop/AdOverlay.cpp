/*
 * Draws the ad network's current state with ImGui and passes button presses back to it. Visible
 * banners come first, then either the fullscreen advertisement or, when none is showing, the
 * consent form. Nothing is stored here between frames, so the network's own state decides what
 * appears next.
 */
#include "engine/render/desktop/AdOverlay.h"

#include <imgui.h>

#include <cmath>

#include "engine/core/World.h"
#include "engine/platform/AdNetwork.h"
#include "engine/platform/BannerView.h"
#include "engine/camera/Screen.h"

namespace engine::gl {
namespace {

constexpr ImGuiWindowFlags kPanel = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                                    ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoFocusOnAppearing;

// Opens the window and leaves it open: the caller adds the contents and must call ImGui::End. In
// an 800 by 600 view, a 420 by 180 panel starts at (190, 210). Position and size are set first
// because they apply to the next Begin.
void CentredPanel(const char* id, int width, int height, float w, float h) {
    ImGui::SetNextWindowPos(ImVec2((float(width) - w) * 0.5f, (float(height) - h) * 0.5f));
    ImGui::SetNextWindowSize(ImVec2(w, h));
    ImGui::Begin(id, nullptr, kPanel);
}

// A shown banner or medium rectangle: a framed strip at its screen position, its size in
// density-independent pixels scaled by the screen's density.
void DrawView(const BannerView& view, float scale, int width, int height) {
    const float w = float(view.size().width) * scale;
    const float h = float(view.size().height) * scale;
    // Starts at the top centre; the cases below change just the coordinates that differ. Bottom
    // keeps the centred x, and Center keeps it too.
    float x = (float(width) - w) * 0.5f;
    float y = 0;
    switch (view.position()) {
        case AdPosition::Top: break;
        case AdPosition::Bottom: y = float(height) - h; break;
        case AdPosition::TopLeft: x = 0; break;
        case AdPosition::TopRight: x = float(width) - w; break;
        case AdPosition::BottomLeft: x = 0; y = float(height) - h; break;
        case AdPosition::BottomRight: x = float(width) - w; y = float(height) - h; break;
        case AdPosition::Center: y = (float(height) - h) * 0.5f; break;
    }
    ImDrawList* draw = ImGui::GetForegroundDrawList();
    draw->AddRectFilled(ImVec2(x, y), ImVec2(x + w, y + h), IM_COL32(250, 250, 235, 255));
    draw->AddRect(ImVec2(x, y), ImVec2(x + w, y + h), IM_COL32(90, 90, 90, 255), 0, 0, 2);
    const char* label = view.format() == AdFormat::Mrec ? "Advertisement (MREC)" : "Advertisement";
    const ImVec2 text = ImGui::CalcTextSize(label);
    // Half the leftover space goes on each side; a label larger than the strip gets a negative
    // offset and sticks out evenly.
    draw->AddText(ImVec2(x + (w - text.x) * 0.5f, y + (h - text.y) * 0.5f), IM_COL32(40, 40, 40, 255), label);
}

}  // namespace

void DrawAdOverlay(World& world, int width, int height) {
    AdNetwork* ads = world.FindSystem<AdNetwork>();
    // FindSystem may return null, so a world without an ad network draws nothing.
    if (!ads) return;

    const Screen* screen = world.FindSystem<Screen>();
    // One density-independent pixel is one pixel at 160 dpi. At 320 dpi the scale is 2, and a 320
    // by 50 banner covers 640 by 100 pixels. Without a screen or a positive dpi the scale stays 1.
    const float scale = screen && screen->dpi > 0 ? screen->dpi / 160.0f : 1.0f;
    for (const BannerView* view : ads->views())
        if (view && view->visible()) DrawView(*view, scale, width, height);

    if (ads->IsAdShowing()) {
        // The whole screen goes dark behind the advertisement, as a fullscreen ad covers the game.
        ImGui::GetForegroundDrawList()->AddRectFilled(ImVec2(0, 0), ImVec2(float(width), float(height)),
                                                     IM_COL32(10, 10, 20, 230));
        CentredPanel("##advertisement", width, height, 420, 180);
        bool rewarded = ads->showingFormat() == AdFormat::Rewarded;
        ImGui::TextUnformatted(rewarded ? "Advertisement (rewarded)" : "Advertisement");
        ImGui::Separator();
        // Rounding up shows 4.2 seconds as "5 s", so the count does not read 0 while a fraction of
        // a second remains.
        if (!ads->countdownDone())
            ImGui::Text("%d s", int(std::ceil(ads->SecondsLeft())));
        else
            ImGui::TextUnformatted(rewarded ? "Reward earned" : "You can close the advertisement");
        ImGui::Spacing();
        if (ImGui::Button("Close", ImVec2(120, 36))) ads->Close();
        ImGui::End();
        // Leaves before the consent form, so the two panels are not drawn in the same frame.
        return;
    }

    AdConsent& consent = ads->consent();
    if (consent.IsFormShowing()) {
        CentredPanel("##consent", width, height, 460, 170);
        ImGui::TextWrapped("May this game show advertisements chosen for you?");
        ImGui::Spacing();
        // The answer goes straight to the consent object, whose IsFormShowing decides whether the
        // form is drawn next frame.
        if (ImGui::Button("Accept", ImVec2(120, 36))) consent.AnswerForm(true);
        ImGui::SameLine();
        if (ImGui::Button("Refuse", ImVec2(120, 36))) consent.AnswerForm(false);
        ImGui::End();
    }
}

}  // namespace engine::gl
