/*
 * Works out what an image shows: its box, and the visible part of that box as triangles. DrawRect
 * fits the element's rectangle to the sprite's proportions, and FillTriangles answers in 0..1 of
 * that rectangle, so a caller has to combine the two. Sprite sizes come from a registry lookup by
 * name on each call; with no record found, the preferred size is zero and the box keeps its shape.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteRegistry.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

// Interface units per sprite pixel at pixelsPerUnit 100.
constexpr float kReferencePixelsPerUnit = 100.0f;

// Two triangles sharing the lo-hi diagonal, both wound clockwise with y up.
void Quad(std::vector<Vector2>& out, Vector2 lo, Vector2 hi) {
    out.insert(out.end(), {lo, {lo.x, hi.y}, hi, lo, hi, {hi.x, lo.y}});
}

// Where a ray from `c` (inside or on the edge of the unit square) at `degrees` leaves the square.
Vector2 Boundary(Vector2 c, float degrees) {
    float a = degrees * math::DEG2RAD;
    Vector2 d{std::cos(a), std::sin(a)};
    constexpr float kInf = std::numeric_limits<float>::infinity();
    // A direction almost parallel to an axis never reaches that axis's sides, so it must not limit
    // t. From corner (0,0) at 90 degrees, cos can round to a tiny negative number; without the
    // cutoff tx would be 0 and the ray would end where it starts instead of at (0,1).
    float tx = std::fabs(d.x) < 1e-6f ? kInf : ((d.x > 0 ? 1.0f : 0.0f) - c.x) / d.x;
    float ty = std::fabs(d.y) < 1e-6f ? kInf : ((d.y > 0 ? 1.0f : 0.0f) - c.y) / d.y;
    float t = std::min(tx, ty);
    Vector2 p = c + d * t;
    return {math::Clamp01(p.x), math::Clamp01(p.y)};
}

}  // namespace

void Image::SetFillAmount(float amount) { fillAmount_ = math::Clamp01(amount); }

const Sprite* Image::FindSprite() const { return sprite.empty() ? nullptr : ui().sprites().Find(sprite); }

Vector2 Image::PreferredSize() const {
    const Sprite* s = FindSprite();
    if (!s) return {0, 0};
    // The floor keeps a zero or negative density from dividing by zero or flipping the size. A
    // sprite 64 pixels wide at 50 pixels per unit comes out 128 units wide.
    float ppu = std::max(1e-3f, s->pixelsPerUnit * pixelsPerUnitMultiplier);
    return Vector2{float(s->width), float(s->height)} * (kReferencePixelsPerUnit / ppu);
}

void Image::SetNativeSize() {
    if (!FindSprite()) return;
    RectTransform* rt = rectTransform();
    // With both anchors on one point the size delta is the whole size, with no share of the parent
    // added.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta(PreferredSize());
}

Rect Image::DrawRect() const {
    RectTransform* rt = rectTransform();
    Rect r = rt->rect();
    const Sprite* s = FindSprite();
    // Zero sizes leave here because the ratios below divide by them.
    if (!preserveAspect || !s || s->width <= 0 || s->height <= 0 || r.width <= 0 || r.height <= 0) return r;
    float aspect = float(s->width) / float(s->height);
    Vector2 pivot = rt->pivot();
    // The box is too wide for the sprite, so the height stays and the pivot splits the spare
    // width. A square sprite in a 200 by 100 box becomes 100 wide and moves right by 100 *
    // pivot.x.
    if (r.width / r.height > aspect) {
        float w = r.height * aspect;
        r.x += (r.width - w) * pivot.x;
        r.width = w;
    } else {
        float h = r.width / aspect;
        r.y += (r.height - h) * pivot.y;
        r.height = h;
    }
    return r;
}

void Image::FillTriangles(std::vector<Vector2>& out) const {
    out.clear();
    if (type != Type::Filled) {
        Quad(out, {0, 0}, {1, 1});
        return;
    }
    float f = fillAmount_;
    if (f <= 0) return;
    // The radial tables below have four entries. For bars, only origin 1 selects the far side; 2
    // and 3 behave like 0.
    int origin = std::clamp(fillOrigin, 0, 3);
    switch (fillMethod) {
        case FillMethod::Horizontal:
            if (origin == kOriginRight)
                Quad(out, {1 - f, 0}, {1, 1});
            else
                Quad(out, {0, 0}, {f, 1});
            return;
        case FillMethod::Vertical:
            if (origin == kOriginTop)
                Quad(out, {0, 1 - f}, {1, 1});
            else
                Quad(out, {0, 0}, {1, f});
            return;
        default:
            break;
    }

    // A pie slice: centre, start direction (degrees, counter-clockwise from +x) and full sweep.
    Vector2 center;
    float start;
    float total;
    if (fillMethod == FillMethod::Radial90) {
        static constexpr std::array<Vector2, 4> kCorner{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};
        static constexpr std::array<float, 4> kInward{45, -45, -135, 135};
        center = kCorner[size_t(origin)];
        // From the diagonal into the box, half the sweep back gives the starting edge. Bottom-left
        // clockwise starts at 45 + 45 = 90 degrees, up the left edge, and turns towards 0.
        start = kInward[size_t(origin)] + (fillClockwise ? 45.0f : -45.0f);
        total = 90;
    } else if (fillMethod == FillMethod::Radial180) {
        static constexpr std::array<Vector2, 4> kEdge{{{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}}};
        static constexpr std::array<float, 4> kInward{90, 0, -90, 180};
        center = kEdge[size_t(origin)];
        start = kInward[size_t(origin)] + (fillClockwise ? 90.0f : -90.0f);
        total = 180;
    } else {
        // The order here is bottom, right, top, left, unlike the half circle, where origin 1 is
        // the left.
        static constexpr std::array<float, 4> kStart{-90, 0, 90, 180};
        center = {0.5f, 0.5f};
        start = kStart[size_t(origin)];
        total = 360;
    }
    float sign = fillClockwise ? -1.0f : 1.0f;
    float sweep = f * total;

    // Boundary points in sweep order: start, the square's corners passed on the way, end.
    std::array<std::pair<float, Vector2>, 6> points;
    size_t n = 0;
    points[n++] = {0.0f, Boundary(center, start)};
    static constexpr std::array<Vector2, 4> kSquare{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};
    for (Vector2 corner : kSquare) {
        Vector2 d = corner - center;
        // A quarter slice is centred on a corner, which has no direction from itself.
        if (glm::length(d) < 1e-4f) continue;
        float angle = std::atan2(d.y, d.x) * math::RAD2DEG;
        // Degrees travelled from the start in the fill direction. Adding 720 keeps the fmod input
        // positive, since the difference stays within 450 either way.
        float progress = std::fmod((angle - start) * sign + 720.0f, 360.0f);
        // Corners at either end are dropped, as the end points already cover them and would add
        // empty triangles.
        if (progress > 1e-3f && progress < sweep - 1e-3f) points[n++] = {progress, corner};
    }
    points[n++] = {sweep, Boundary(center, start + sign * sweep)};
    // At most four corners between start and end: insertion sort.
    for (size_t i = 2; i + 1 < n; ++i)
        for (size_t j = i; j > 1 && points[j].first < points[j - 1].first; --j) std::swap(points[j], points[j - 1]);
    // A fan around the centre, one triangle per neighbouring pair. Bottom-left Radial90, clockwise
    // at 0.5, gives just (0,0), (0,1), (1,1). Counter-clockwise fills wind the opposite way to
    // Quad.
    for (size_t i = 0; i + 1 < n; ++i) out.insert(out.end(), {center, points[i].second, points[i + 1].second});
}

}  // namespace engine
