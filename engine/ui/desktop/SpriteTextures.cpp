/*
 * Keeps one texture per sprite name and makes it the first time the name is asked for. Three icons
 * are computed pixel by pixel in the constructor and stored under their names, so they win over
 * other sources. For other names Find tries the painted pictures, then a PNG in the folder, and
 * stores the outcome even when it is null. Lookup wraps Find in the callback form that the text
 * drawing expects.
 */
#include "engine/ui/desktop/SpriteTextures.h"

#include <stb_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/PaintedSprites.h"

namespace engine::gl {
namespace {

constexpr int kIcon = 64;

// Writes one RGBA pixel, cutting each channel to 0..1 and then to a byte (0.5 gives 127). The
// clamp lets painters pass shades above 1. The index is not checked, so x and y must stay within
// 0..kIcon-1.
void Put(std::vector<unsigned char>& px, int x, int y, float r, float g, float b, float a) {
    unsigned char* p = &px[size_t(y * kIcon + x) * 4];
    p[0] = (unsigned char)(std::clamp(r, 0.0f, 1.0f) * 255);
    p[1] = (unsigned char)(std::clamp(g, 0.0f, 1.0f) * 255);
    p[2] = (unsigned char)(std::clamp(b, 0.0f, 1.0f) * 255);
    p[3] = (unsigned char)(std::clamp(a, 0.0f, 1.0f) * 255);
}

// A gold coin: a disc with a darker rim and a lighter face.
std::unique_ptr<GlTexture> PaintCoin() {
    std::vector<unsigned char> px(kIcon * kIcon * 4);
    for (int y = 0; y < kIcon; ++y) {
        for (int x = 0; x < kIcon; ++x) {
            // Pixel centres are mapped to -1..1 around the middle: x = 0 gives about -0.98 and x =
            // 63 about 0.98.
            float dx = (float(x) + 0.5f) / kIcon * 2 - 1, dy = (float(y) + 0.5f) / kIcon * 2 - 1;
            float d = std::sqrt(dx * dx + dy * dy);
            // Alpha falls from 1 to 0 over the last 1/32 of the radius, which is one pixel here (2
            // / 64), so the edge looks smooth.
            float a = std::clamp((0.97f - d) * 32.0f, 0.0f, 1.0f);
            bool rim = d > 0.78f;
            // Brighter towards the upper left: at dx = dy = -0.5 the shade is 1.25, and Put cuts
            // the overshoot.
            float shade = 1.0f - 0.25f * (dx + dy);
            if (rim)
                Put(px, x, y, 0.85f * shade, 0.55f * shade, 0.08f, a);
            else
                Put(px, x, y, 1.0f * shade, 0.82f * shade, 0.2f * shade, a);
        }
    }
    return std::make_unique<GlTexture>(kIcon, kIcon, px.data());
}

// A cyan cut gem: a rhombus, lighter on its upper facets.
std::unique_ptr<GlTexture> PaintDiamond() {
    std::vector<unsigned char> px(kIcon * kIcon * 4);
    for (int y = 0; y < kIcon; ++y) {
        for (int x = 0; x < kIcon; ++x) {
            float dx = (float(x) + 0.5f) / kIcon * 2 - 1, dy = (float(y) + 0.5f) / kIcon * 2 - 1;  // y down
            // Negative means inside. Above dy = -0.35 the half-width shrinks from 0.9 to about
            // 0.39 at the flat top, which the cut at -0.92 makes; below it the sides meet in a
            // point near dy = 0.94.
            float edge = dy < -0.35f ? std::abs(dx) - (0.9f - (-0.35f - dy) * 0.9f)
                                     : std::abs(dx) * 0.95f + (dy + 0.35f) * 0.7f - 0.9f;
            float a = std::clamp(-edge * 24.0f, 0.0f, 1.0f);
            if (dy < -0.92f) a = 0;
            float light = dy < -0.35f ? 1.0f : (dx < 0 ? 0.8f : 0.65f);
            Put(px, x, y, 0.35f * light, 0.9f * light, 1.0f * light, a);
        }
    }
    return std::make_unique<GlTexture>(kIcon, kIcon, px.data());
}

// A gold cup on a stem and foot, with two handles: the wins.
std::unique_ptr<GlTexture> PaintWin() {
    std::vector<unsigned char> px(kIcon * kIcon * 4);
    for (int y = 0; y < kIcon; ++y) {
        for (int x = 0; x < kIcon; ++x) {
            float u = (float(x) + 0.5f) / kIcon - 0.5f, v = (float(y) + 0.5f) / kIcon;  // v down
            float bowlDepth = (v - 0.1f) / 0.45f;
            // The half-width follows a quarter ellipse: 0.3 at the brim, 0.24 at depth 0.6, 0 at
            // the bottom. The depth tests come first so that the root does not get a negative
            // number.
            bool bowl = bowlDepth >= 0 && bowlDepth <= 1 && std::abs(u) < 0.3f * std::sqrt(1 - bowlDepth * bowlDepth);
            // Taking the absolute value of u mirrors one ring into both handles.
            float hx = std::abs(u) - 0.3f, hy = v - 0.27f;
            float ring = std::sqrt(hx * hx + hy * hy);
            bool handle = !bowl && std::abs(u) > 0.22f && ring > 0.08f && ring < 0.13f;
            bool stem = std::abs(u) < 0.05f && v >= 0.5f && v < 0.76f;
            bool foot = std::abs(u) < 0.2f && v >= 0.76f && v < 0.9f;
            if (!(bowl || handle || stem || foot)) {
                Put(px, x, y, 0, 0, 0, 0);
                continue;
            }
            float shade = 1.05f - 0.5f * (u + 0.3f);
            Put(px, x, y, 1.0f * shade, 0.78f * shade, 0.15f * shade, 1);
        }
    }
    return std::make_unique<GlTexture>(kIcon, kIcon, px.data());
}

}  // namespace

SpriteTextures::SpriteTextures(std::string spriteFolder) : folder_(std::move(spriteFolder)) {
    textures_["coin"] = PaintCoin();
    textures_["diamond"] = PaintDiamond();
    textures_["win"] = PaintWin();
}

const GlTexture* SpriteTextures::Find(std::string_view name) {
    if (name.empty()) return nullptr;
    // Pictures painted since the last look may fill names that had none.
    if (const uint64_t painted = PaintedSprites::version(); painted != paintedVersion_) {
        paintedVersion_ = painted;
        // Only null entries are dropped. Textures already made stay, so pointers handed out
        // earlier remain valid.
        for (auto it = textures_.begin(); it != textures_.end();) it = it->second ? std::next(it) : textures_.erase(it);
    }
    auto it = textures_.find(name);
    if (it != textures_.end()) return it->second.get();
    std::unique_ptr<GlTexture> texture;
    if (auto picture = PaintedSprites::Find(name)) {
        texture = std::make_unique<GlTexture>(picture->width, picture->height, picture->rgba.data());
    } else if (!folder_.empty()) {
        std::string path = folder_ + "/" + std::string(name) + ".png";
        if (std::filesystem::exists(path)) {
            int w = 0, h = 0, n = 0;
            // The 4 asks for RGBA whatever the file holds; `n` only receives the file's own
            // channel count.
            unsigned char* px = stbi_load(path.c_str(), &w, &h, &n, 4);
            if (px) {
                texture = std::make_unique<GlTexture>(w, h, px);
                stbi_image_free(px);
            } else {
                Log::Warning("Sprite picture " + path + " could not be read: " + stbi_failure_reason());
            }
        }
    }
    // A failed search is stored as null too, so the file is not looked for, nor the warning
    // repeated, until a new painted version clears it.
    return textures_.emplace(std::string(name), std::move(texture)).first->second.get();
}

SpriteLookup SpriteTextures::Lookup() {
    // The callback holds `this`, so it must not outlive this object. On false the outputs are left
    // untouched.
    return [this](std::string_view name, ImTextureID& texture, ImVec2& uv0, ImVec2& uv1) {
        const GlTexture* t = Find(name);
        if (!t) return false;
        texture = Id(*t);
        uv0 = ImVec2(0, 0);
        uv1 = ImVec2(1, 1);
        return true;
    };
}

}  // namespace engine::gl
