// SpriteTextures: the pixels behind sprite names, as GL textures for ImGui's draw lists and the
// 3D view. The coin, diamond and win icons are painted in code, and so are the game's pictures in
// PaintedSprites; any other sprite is read once from
// `<data folder>/sprites/<name>.png` when that file exists, else it draws as a plain box of its
// image's or renderer's colour.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <imgui.h>

#include "engine/core/StringMap.h"
#include "engine/render/desktop/GlTexture.h"
#include "engine/ui/desktop/TextPainter.h"

namespace engine::gl {

class SpriteTextures {
public:
    // `spriteFolder`: where sprite PNG files are looked for ("" for none).
    explicit SpriteTextures(std::string spriteFolder);

    // The texture of a sprite, or nullptr when it has none (draw a plain box). Allocates only
    // the first time a name is asked for.
    const GlTexture* Find(std::string_view name);
    // The look-up texts draw their inline sprites with (the whole picture of each).
    SpriteLookup Lookup();
    static ImTextureID Id(const GlTexture& t) { return reinterpret_cast<ImTextureID>(static_cast<intptr_t>(t.id())); }

private:
    std::string folder_;
    // Null entries remember names without a picture, so the file is looked for once.
    StringMap<std::unique_ptr<GlTexture>> textures_;
    uint64_t paintedVersion_ = 0;  // PaintedSprites::version() when the null entries were last dropped
};

}  // namespace engine::gl
