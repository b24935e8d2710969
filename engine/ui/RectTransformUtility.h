// Screen points and interface boxes. `camera` is the event camera of the element's canvas:
// nullptr for a screen-overlay canvas, whose world space is the screen itself. Screen points are
// pixels from the window's bottom-left corner.
#pragma once

#include "engine/camera/Ray.h"
#include "engine/core/Math.h"

namespace engine {

class Camera;
class RectTransform;

class RectTransformUtility {
public:
    // Where the screen point lands in the plane of the element, in its own space (canvas units,
    // origin at the pivot). False when the point's ray misses the plane (or meets it behind the
    // camera).
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, const Vector2& screen,
                                                   const Camera* camera, Vector2& local);
    // The same point in world space.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, const Vector2& screen,
                                                   const Camera* camera, Vector3& world);
    // Whether the screen point lies inside the element's box.
    static bool RectangleContainsScreenPoint(const RectTransform* rect, const Vector2& screen,
                                             const Camera* camera = nullptr);
    // A world point on the screen (pixels); with no camera the point's own x and y.
    static Vector2 WorldToScreenPoint(const Camera* camera, const Vector3& world);
    // The ray through a screen point; with no camera straight into the screen (+z).
    static Ray ScreenPointToRay(const Camera* camera, const Vector2& screen);
};

}  // namespace engine
