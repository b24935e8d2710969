// UiSystem: the world's interface. It keeps the canvases, refreshes their layout and draw lists,
// hit-tests the pointer against their graphics and delivers pointer, selection and keyboard events
// to handler components (see PointerEvents.h). The desktop and the input layer feed it pointer
// downs, moves, ups and wheel turns at screen points: pixels from the window's bottom-left corner.
//
// A press and a release over the same handler make a click; moving a pressed pointer past
// `dragThresholdPixels` starts a drag of the nearest drag handler under the press (and cancels
// the click). The mouse keeps hovering after a release; a touch ends its hover on release. A
// cancelled pointer (PointerCancel) lets go without clicking or dropping.
//
// Hit testing walks the canvases from the top one down and each canvas's graphics from the last
// drawn; the first raycast target whose box holds the point wins, unless a canvas group above it
// does not block raycasts or a RectMask2D above it clips the point away. Inactive objects and
// disabled graphics are never hit.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/LiveList.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/WorldSystem.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RichText.h"
#include "engine/ui/SpriteRegistry.h"
#include "engine/ui/TextStyleSheet.h"
#include "engine/ui/UiTypes.h"

namespace engine {

class Canvas;
class CanvasGroup;
class ContentSizeFitter;
class GameObject;
class LayoutGroup;
class Graphic;
class RectTransform;
class Transform;

// One graphic in draw order, with what the hit test needs.
struct UiDrawItem {
    Graphic* graphic = nullptr;
    int group = -1;                 // nearest canvas group above, index into groups(); -1 none
    int mask = -1;                  // nearest clipping mask above, index into masks(); -1 none
    Rect rect;                      // the graphic's box in its own space at the last refresh
    uint64_t version = 0;           // world version of the transform the inverse below is for
    Matrix4 worldToLocal{1.0f};
};

// A canvas group with its effective values (its own combined with the groups above).
struct UiGroupItem {
    CanvasGroup* group = nullptr;
    int parent = -1;
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

// A clipping box; points outside it (or outside its parent mask) are clipped.
struct UiMaskItem {
    RectTransform* rect = nullptr;
    int parent = -1;
    Rect box;
    uint64_t version = 0;
    Matrix4 worldToLocal{1.0f};
};

// The graphics of one canvas in draw order (first drawn first).
struct UiCanvasDraw {
    Canvas* canvas = nullptr;
    bool overlay = true;         // screen overlay (pixels) or world space
    int sortingOrder = 0;
    int hierarchyOrder = 0;      // breaks ties of sorting order: later in the hierarchy on top
    std::vector<UiDrawItem> items;
};

// Measures the drawn size of runs (canvas units); `maxWidth` > 0 wraps lines at that width.
using TextMeasurer = std::function<Vector2(const std::vector<TextRun>& runs, float maxWidth)>;

class UiSystem final : public WorldSystem {
public:
    explicit UiSystem(World& world);
    ~UiSystem() override;

    // Late phase, after the cameras have moved.
    int Order() const override { return 200; }

    // ---- assets ---------------------------------------------------------------------------------
    SpriteRegistry& sprites() noexcept { return sprites_; }
    const SpriteRegistry& sprites() const noexcept { return sprites_; }
    // The style sheet of texts that have none of their own.
    TextStyleSheet& styleSheet() noexcept { return styles_; }
    const TextStyleSheet& styleSheet() const noexcept { return styles_; }
    // Replaces the text measurer (the desktop installs its font metrics); none restores the
    // headless estimate: 0.55 of the size per character, a sprite as wide as the size, lines 1.2
    // sizes apart.
    void SetTextMeasurer(TextMeasurer measurer);
    Vector2 MeasureText(const std::vector<TextRun>& runs, float maxWidth) const;

    // ---- pointer and keyboard input -----------------------------------------------------------
    void PointerDown(int pointerId, const Vector2& screen, PointerButton button = PointerButton::Left);
    void PointerMove(int pointerId, const Vector2& screen);
    void PointerUp(int pointerId, const Vector2& screen, PointerButton button = PointerButton::Left);
    // The system took the pointer away (a touch cancelled, the window lost focus while a button
    // was held): the pressed object gets its pointer-up but no click, a drag ends without a drop,
    // and the press is forgotten. A touch stops hovering; the mouse keeps hovering. Nothing
    // happens for a pointer that is not pressed.
    void PointerCancel(int pointerId);
    // A wheel turn of the mouse at a screen point, in notches (y > 0: turned away from the user).
    void Scroll(const Vector2& screen, const Vector2& delta);
    // Typed text and editing keys, for the selected object (an input field).
    void SendText(std::string_view utf8);
    void SendKey(UiKey key);

    // Whether the pointer is over an interface element (the mouse unless told otherwise).
    bool IsPointerOverGameObject(int pointerId = kMousePointerId) const;
    // The state of a pointer the system has seen, or nullptr.
    const PointerEventData* pointer(int pointerId) const;
    float dragThresholdPixels = 10.0f;
    // Seconds between two presses that make a double click.
    float doubleClickSeconds = 0.3f;

    // ---- selection ------------------------------------------------------------------------------
    GameObject* currentSelectedGameObject() const { return selected_.Get(); }
    // Deselects the old object and selects the new one (nullptr clears the selection).
    void SetSelectedGameObject(GameObject* go);

    // ---- hit testing ----------------------------------------------------------------------------
    // The top raycast target under a screen point. Allocates nothing once the interface is set up.
    bool Raycast(const Vector2& screen, UiRaycastResult& out);
    // Every raycast target under the point, top first.
    void RaycastAll(const Vector2& screen, std::vector<UiRaycastResult>& out);

    // ---- drawing --------------------------------------------------------------------------------
    // Brings layouts and draw lists up to date. The full pass (every element of every canvas
    // placed, layout groups and size fitters run, draw lists rebuilt) runs only after a change:
    // an element's placement, a text, a component of the interface switched on or off (also by its
    // object), objects created, freed, re-parented or reordered, the screen's size. Once a
    // frame otherwise, the plain settings are looked at: canvas modes and orders and the
    // overlays' scalers are compared, and the layout groups and fitters of the last pass run
    // again, so a changed spacing, font size or sprite shows from the next frame.
    void Prepare();
    // Full passes so far.
    uint64_t layoutPasses() const noexcept { return layoutPasses_; }
    // The canvases in draw order (bottom first), prepared.
    const std::vector<UiCanvasDraw>& drawLists();
    const std::vector<UiGroupItem>& groups() const noexcept { return groups_; }
    const std::vector<UiMaskItem>& masks() const noexcept { return masks_; }
    // A drawn item's colour alpha times the alpha of its canvas groups.
    float EffectiveAlpha(const UiDrawItem& item) const;

    // Called by components when their placement or draw state changed.
    void SetLayoutDirty() noexcept { layoutDirty_ = true; }
    void SetDrawDirty() noexcept { drawDirty_ = true; }
    void Register(Canvas* canvas);
    void Unregister(Canvas* canvas);
    void FitterEnabled(bool enabled) noexcept { fitters_ += enabled ? 1 : -1; }
    const LiveList<Canvas>& canvases() const noexcept { return canvases_; }

    void OnLateUpdate() override { Prepare(); }
    void OnFrameEnd() override { Prepare(); }
    void OnSceneUnloading() override;

private:
    struct Pending {
        Canvas* canvas;
        int group;
        int mask;
        int hierarchyOrder;
        bool overlay;
        float scale;
    };

    PointerEventData& State(int pointerId);
    void CheckSettings();
    void Refresh();
    void PlaceOverlay(Canvas* canvas);
    void FitTree(Transform* t);
    size_t NewDraw(Canvas* canvas, bool overlay, int hierarchyOrder);
    void Walk(Transform* t, size_t draw, int group, int mask, bool isCanvasRoot, const Rect* parentRect);
    void SortDrawLists();
    void UpdateRootOrders();
    void UpdateGroups();
    bool HitItem(UiDrawItem& item, const Vector3& origin, const Vector3& direction, bool needFront, Vector2& local) const;
    bool InsideMasks(int mask, const Vector3& origin, const Vector3& direction, bool needFront);
    template <class F>
    void ForEachHit(const Vector2& screen, F&& f);
    void HandleEnterExit(PointerEventData& p, GameObject* target);
    void ProcessDrag(PointerEventData& p);
    void Track(PointerEventData& p, const Vector2& screen);
    void ClearPress(PointerEventData& p);

    SpriteRegistry sprites_;
    TextStyleSheet styles_;
    TextMeasurer measurer_;

    LiveList<Canvas> canvases_;
    std::vector<UiCanvasDraw> draws_;
    size_t drawCount_ = 0;
    std::vector<UiGroupItem> groups_;
    std::vector<UiMaskItem> masks_;
    std::vector<Pending> pending_;
    std::vector<Canvas*> roots_;
    // Place of each root canvas's root object among the root objects of its scene, and the
    // hierarchy and root list it was worked out for.
    std::vector<int> rootOrders_;
    std::vector<Canvas*> orderedRoots_;
    uint64_t rootOrdersVersion_ = 0;
    std::vector<std::pair<const GameObject*, size_t>> rootScratch_;
    int fitters_ = 0;      // enabled content size fitters; none skips their pass
    // The fitters (children first) and layout groups (parents first) the last pass ran.
    std::vector<ContentSizeFitter*> laidOutFitters_;
    std::vector<LayoutGroup*> laidOutGroups_;
    uint64_t layoutPasses_ = 0;
    uint64_t preparedHierarchy_ = 0;
    // Each registered canvas's plain settings as the last pass found them.
    struct CanvasSettings {
        Canvas* canvas;
        int mode;
        int sortingOrder;
        bool overrideSorting;
    };
    std::vector<CanvasSettings> laidOutCanvases_;
    int walkCounter_ = 0;
    bool selecting_ = false;
    bool layoutDirty_ = true;
    bool drawDirty_ = true;
    bool preparing_ = false;
    uint64_t preparedFrame_ = ~0ull;
    unsigned preparedScreen_ = 0;

    std::vector<std::unique_ptr<PointerEventData>> pointers_;
    Ref<GameObject> selected_;
};

}  // namespace engine
