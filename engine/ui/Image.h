// Image: a sprite (or a plain colour when it has none) stretched over the element's box. A filled
// image shows only part of itself: a bar (horizontal, vertical) or a pie slice around a corner,
// an edge midpoint or the centre (radial 90, 180, 360) that grows with `fillAmount` from
// `fillOrigin`. FillTriangles gives the desktop the shown part as triangles.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/UiTypes.h"

namespace engine {

class RenderTexture;
struct Sprite;

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // Values of `fillOrigin` per fill method.
    enum OriginHorizontal { kOriginLeft = 0, kOriginRight = 1 };
    enum OriginVertical { kOriginBottom = 0, kOriginTop = 1 };
    enum Origin90 { kOrigin90BottomLeft = 0, kOrigin90TopLeft = 1, kOrigin90TopRight = 2, kOrigin90BottomRight = 3 };
    enum Origin180 { kOrigin180Bottom = 0, kOrigin180Left = 1, kOrigin180Top = 2, kOrigin180Right = 3 };
    enum Origin360 { kOrigin360Bottom = 0, kOrigin360Right = 1, kOrigin360Top = 2, kOrigin360Left = 3 };

    std::string sprite;  // name in the sprite registry; empty draws a plain box
    // What a camera draws (Camera::targetTexture), shown tinted by `color` in place of the sprite;
    // nothing shows until a camera has drawn into it.
    std::shared_ptr<const RenderTexture> texture;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;  // keep the sprite's proportions inside the box
    float pixelsPerUnitMultiplier = 1.0f;

    float fillAmount() const noexcept { return fillAmount_; }
    // 0..1 (clamped).
    void SetFillAmount(float amount);

    // The sprite's record, or nullptr when it has none or the name is unknown.
    const Sprite* FindSprite() const;
    // Sizes the box to the sprite's pixels.
    void SetNativeSize();
    // The sprite's size in canvas units.
    Vector2 PreferredSize() const override;
    // The part of the box drawn: the whole box, or with `preserveAspect` the largest box of the
    // sprite's proportions centred in it (own space, canvas units).
    Rect DrawRect() const;
    // The shown part as triangles (three points each) in 0..1 of DrawRect, which are also the
    // sprite's texture coordinates. Non-filled images give the whole quad.
    void FillTriangles(std::vector<Vector2>& out) const;

private:
    float fillAmount_ = 1.0f;
};

}  // namespace engine
