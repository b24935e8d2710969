#include "engine/render/desktop/WorldTextMesher.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/camera/Camera.h"
#include "engine/core/Transform.h"
#include "engine/render/TextMesh3D.h"
#include "engine/render/desktop/GlBatch.h"
#include "engine/ui/desktop/DesktopFonts.h"
#include "engine/ui/desktop/SpriteTextures.h"

namespace engine::gl {

WorldTextMesher::WorldTextMesher(const DesktopFonts& fonts, SpriteTextures& sprites)
    : painter_(fonts), sprites_(sprites.Lookup()), list_(ImGui::GetDrawListSharedData()) {}

bool WorldTextMesher::Layout(const TextMesh3D& text, const Camera& camera) {
    const std::vector<TextRun>& runs = text.runs();
    if (runs.empty() || text.size <= 0) return false;
    // Laid out so a line of the text's size is as many pixels as the fonts are rasterised at.
    float pixelsPerMetre = DesktopFonts::kInterfacePixels / text.size;
    list_._ResetForNewFrame();
    list_.PushClipRect(ImVec2(-1e7f, -1e7f), ImVec2(1e7f, 1e7f));
    list_.PushTextureID(ImGui::GetIO().Fonts->TexID);
    // A box of no size at the anchor: the alignment places the text around that point.
    painter_.Draw(&list_, runs, ImVec4(0, 0, 0, 0), text.alignment, false, pixelsPerMetre, 1.0f, sprites_);
    if (list_.VtxBuffer.empty()) return false;

    const Matrix4& m = text.transform()->LocalToWorldMatrix();
    origin_ = Vector3(m[3]);
    right_ = Vector3(m[0]);
    up_ = Vector3(m[1]);
    if (text.faceCamera) {
        Quaternion facing = camera.transform()->GetRotation();
        right_ = facing * math::kRight * glm::length(right_);
        up_ = facing * math::kUp * glm::length(up_);
    }
    right_ /= pixelsPerMetre;
    up_ /= pixelsPerMetre;

    float reach = 0;  // squared pixels from the anchor to the farthest corner
    for (const ImDrawVert& v : list_.VtxBuffer) reach = std::max(reach, v.pos.x * v.pos.x + v.pos.y * v.pos.y);
    radius_ = std::sqrt(reach) * std::max(glm::length(right_), glm::length(up_));
    return true;
}

void WorldTextMesher::Emit(const TextMesh3D& text, GlBatch& batch) {
    Color tint = text.EffectiveColor();
    for (const ImDrawCmd& cmd : list_.CmdBuffer) {
        if (cmd.ElemCount == 0 || cmd.UserCallback) continue;
        batch.UseTexture(GLuint(reinterpret_cast<intptr_t>(cmd.TextureId)));
        BatchVertex tri[3];
        for (unsigned i = 0; i + 2 < cmd.ElemCount; i += 3) {
            for (unsigned k = 0; k < 3; ++k) {
                const ImDrawVert& d = list_.VtxBuffer[int(cmd.VtxOffset + list_.IdxBuffer[int(cmd.IdxOffset + i + k)])];
                ImVec4 c = ImGui::ColorConvertU32ToFloat4(d.col);
                // Laid out with y down; the world's up is y up.
                tri[k] = {origin_ + right_ * d.pos.x - up_ * d.pos.y,
                          {d.uv.x, d.uv.y},
                          {c.x * tint.r, c.y * tint.g, c.z * tint.b, c.w * tint.a}};
            }
            batch.Triangle(tri[0], tri[1], tri[2]);
        }
    }
}

}  // namespace engine::gl
