#include "engine/render/desktop/AdOverlay.h"

#include <imgui.h>

#include <cmath>

#include "engine/core/World.h"
#include "engine/platform/AdNetwork.h"

namespace engine::gl {
namespace {

constexpr ImGuiWindowFlags kPanel = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                                    ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoFocusOnAppearing;

void CentredPanel(const char* id, int width, int height, float w, float h) {
    ImGui::SetNextWindowPos(ImVec2((float(width) - w) * 0.5f, (float(height) - h) * 0.5f));
    ImGui::SetNextWindowSize(ImVec2(w, h));
    ImGui::Begin(id, nullptr, kPanel);
}

}  // namespace

void DrawAdOverlay(World& world, int width, int height) {
    AdNetwork* ads = world.FindSystem<AdNetwork>();
    if (!ads) return;

    if (ads->IsAdShowing()) {
        // The whole screen goes dark behind the advertisement, as a fullscreen ad covers the game.
        ImGui::GetForegroundDrawList()->AddRectFilled(ImVec2(0, 0), ImVec2(float(width), float(height)),
                                                     IM_COL32(10, 10, 20, 230));
        CentredPanel("##advertisement", width, height, 420, 180);
        bool rewarded = ads->showingFormat() == AdFormat::Rewarded;
        ImGui::TextUnformatted(rewarded ? "Advertisement (rewarded)" : "Advertisement");
        ImGui::Separator();
        if (!ads->countdownDone())
            ImGui::Text("%d s", int(std::ceil(ads->SecondsLeft())));
        else
            ImGui::TextUnformatted(rewarded ? "Reward earned" : "You can close the advertisement");
        ImGui::Spacing();
        if (ImGui::Button("Close", ImVec2(120, 36))) ads->Close();
        ImGui::End();
        return;
    }

    AdConsent& consent = ads->consent();
    if (consent.IsFormShowing()) {
        CentredPanel("##consent", width, height, 460, 170);
        ImGui::TextWrapped("May this game show advertisements chosen for you?");
        ImGui::Spacing();
        if (ImGui::Button("Accept", ImVec2(120, 36))) consent.AnswerForm(true);
        ImGui::SameLine();
        if (ImGui::Button("Refuse", ImVec2(120, 36))) consent.AnswerForm(false);
        ImGui::End();
    }
}

}  // namespace engine::gl
