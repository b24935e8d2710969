// SpriteTextures: the pixels behind sprite names, as GL textures for ImGui's draw lists. The coin
// and diamond icons are painted in code; any other sprite is read once from
// `<data folder>/sprites/<name>.png` when that file exists, else it draws as a plain box of its
// image's colour.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include <imgui.h>

#include "engine/render/desktop/GlTexture.h"

namespace engine::gl {

class SpriteTextures {
public:
    // `spriteFolder`: where sprite PNG files are looked for ("" for none).
    explicit SpriteTextures(std::string spriteFolder);

    // The texture of a sprite, or nullptr when it has none (draw a plain box).
    const GlTexture* Find(std::string_view name);
    static ImTextureID Id(const GlTexture& t) { return reinterpret_cast<ImTextureID>(static_cast<intptr_t>(t.id())); }

private:
    std::string folder_;
    // Null entries remember names without a picture, so the file is looked for once.
    std::unordered_map<std::string, std::unique_ptr<GlTexture>> textures_;
};

}  // namespace engine::gl
