/*
 * Lays out the canvases, builds their sorted draw lists, and routes pointer, text and key input to
 * the objects in them. Prepare refreshes the lists when the hierarchy, screen, settings or dirty
 * flags changed; drawing and hit testing both go through it, so they read the same boxes, groups
 * and masks. Pointer calls cast a ray through those lists, update one record per pointer, and send
 * enter, press, drag, click and exit events from it. Text and keys go to the selected object
 * instead.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// The headless estimate of a text's size: fixed advances, lines 1.2 sizes apart.
Vector2 EstimateTextSize(const std::vector<TextRun>& runs, float maxWidth) {
    // Each character advances 0.55 of its size and a sprite a full size. Two letters at size 10
    // measure 11 by 12; with a maxWidth of 10 the second would end at 11, so it wraps and the
    // result is 5.5 by 24. A maxWidth of 0 turns wrapping off.
    float width = 0, height = 0, line = 0, lineHeight = 0;
    auto breakLine = [&] {
        width = std::max(width, line);
        height += lineHeight;
        line = 0;
        lineHeight = 0;
    };
    auto advance = [&](float w, float size) {
        // Testing line > 0 keeps a glyph wider than maxWidth on its own line rather than breaking
        // before it over and over.
        if (maxWidth > 0 && line > 0 && line + w > maxWidth) breakLine();
        line += w;
        lineHeight = std::max(lineHeight, size * 1.2f);
    };
    for (const TextRun& r : runs) {
        if (r.kind == TextRunKind::Sprite) {
            advance(r.style.size, r.style.size);
            continue;
        }
        char32_t cp;
        for (size_t i = 0; i < r.text.size();) {
            size_t len = DecodeUtf8(r.text, i, cp);
            i += len;
            if (cp == '\n') {
                // Gives an empty line its height, so a blank line between two texts takes up room.
                lineHeight = std::max(lineHeight, r.style.size * 1.2f);
                breakLine();
                continue;
            }
            advance(r.style.size * 0.55f, r.style.size);
        }
    }
    if (line > 0 || lineHeight > 0) breakLine();
    return {width, height};
}

GameObject* FindCommonRoot(GameObject* a, GameObject* b) {
    if (!a || !b) return nullptr;
    // Both walks go upward from the objects themselves, so the first match is the nearest shared
    // ancestor, which may be a or b itself. Objects in separate trees give nullptr.
    for (Transform* t1 = a->transform(); t1; t1 = t1->GetParent())
        for (Transform* t2 = b->transform(); t2; t2 = t2->GetParent())
            if (t1 == t2) return t1->gameObject();
    return nullptr;
}

}  // namespace

UiSystem::UiSystem(World& world) : WorldSystem(world), measurer_(EstimateTextSize) {}

UiSystem::~UiSystem() = default;

// ---- assets ----------------------------------------------------------------------------------------

void UiSystem::SetTextMeasurer(TextMeasurer measurer) {
    // An empty measurer brings the estimate back. The layout is marked dirty because sizes already
    // fitted came from the old measurer.
    measurer_ = measurer ? std::move(measurer) : TextMeasurer(EstimateTextSize);
    layoutDirty_ = true;
}

Vector2 UiSystem::MeasureText(const std::vector<TextRun>& runs, float maxWidth) const { return measurer_(runs, maxWidth); }

// ---- registration ----------------------------------------------------------------------------------

void UiSystem::Register(Canvas* canvas) {
    canvases_.Add(canvas, canvas->slot_);
    drawDirty_ = true;
}

void UiSystem::Unregister(Canvas* canvas) {
    canvases_.Remove(canvas->slot_);
    drawDirty_ = true;
}

void UiSystem::OnSceneUnloading() {
    // Pointer records and the selection are dropped without any exit, up or deselect events being
    // sent.
    pointers_.clear();
    selected_.Reset();
}

// ---- refresh ---------------------------------------------------------------------------------------

void UiSystem::Prepare() {
    // Layout code run by a refresh or a settings check may lead back here; such a call returns at
    // once and leaves the running pass to finish.
    if (preparing_) return;
    const Screen& screen = Screen::Of(world());
    uint64_t frame = world().time().frameCount;
    bool moved = world().hierarchyVersion() != preparedHierarchy_ || screen.version() != preparedScreen_;
    // The plain-field checks are needed only when nothing else already calls for a refresh. They
    // may set a dirty flag themselves, which is why the flags are tested again below.
    if (!moved && !layoutDirty_ && !drawDirty_) CheckSettings();
    preparedFrame_ = frame;
    if (moved || layoutDirty_ || drawDirty_) {
        preparing_ = true;
        preparedFrame_ = frame;
        preparedScreen_ = screen.version();
        Refresh();
        ++layoutPasses_;
        // Read after the refresh, unlike the screen version, so that hierarchy changes made during
        // the pass do not cause another one.
        preparedHierarchy_ = world().hierarchyVersion();
        // Changes the refresh made itself are done.
        layoutDirty_ = false;
        drawDirty_ = false;
        preparing_ = false;
    }
    // Done on every call, refreshed or not: a group's alpha and flags are plain fields, and a
    // change to them must show without a new layout.
    UpdateGroups();
}

void UiSystem::CheckSettings() {
    // Prepare moves preparedFrame_ on only after this method returns, so the first check in a
    // frame sees a difference and later ones in that frame do not.
    bool newFrame = world().time().frameCount != preparedFrame_;
    // Canvas settings are plain fields: compare them with what the last pass was built from. The
    // root list of the last pass still holds (nothing was re-parented or switched since).
    for (const CanvasSettings& seen : laidOutCanvases_) {
        const Canvas* c = seen.canvas;
        if (int(c->renderMode) != seen.mode || c->sortingOrder != seen.sortingOrder || c->overrideSorting != seen.overrideSorting) {
            drawDirty_ = true;
            return;
        }
    }
    // Scalers, layout groups and fitters read plain fields too: the overlays are placed again at
    // every call, the layout groups and fitters once a frame; a placement they change marks the
    // layout dirty.
    preparing_ = true;
    for (Canvas* c : roots_)
        if (c->renderMode == RenderMode::ScreenSpaceOverlay) PlaceOverlay(c);
    if (!newFrame) {
        preparing_ = false;
        return;
    }
    for (ContentSizeFitter* f : laidOutFitters_) f->Fit();
    for (LayoutGroup* g : laidOutGroups_) g->SetLayout();
    preparing_ = false;
}

// The list can end in spare records left from a larger refresh; these have a null canvas and no
// items, and a reader has to pass over them.
const std::vector<UiCanvasDraw>& UiSystem::drawLists() {
    Prepare();
    return draws_;
}

void UiSystem::PlaceOverlay(Canvas* canvas) {
    const Screen& screen = Screen::Of(world());
    Vector2 pixels{float(screen.width()), float(screen.height())};
    float scale = 1.0f;
    if (auto* scaler = canvas->GetComponent<CanvasScaler>(); scaler && scaler->isActiveAndEnabled())
        scale = scaler->ScaleFor(pixels);
    canvas->scaleFactor_ = scale;
    // The canvas's world space is the screen: its box covers the window, scaled to pixels.
    Transform* t = canvas->transform();
    // On a 1920 by 1080 window with a scale of 2, the canvas is centred at (960, 540), scaled by 2
    // and given a box of 960 by 540 units, which again covers the window. Each transform value is
    // written only when it differs, since CheckSettings comes here on every call.
    Vector3 centre{pixels.x * 0.5f, pixels.y * 0.5f, 0};
    if (t->GetPosition() != centre) t->SetPosition(centre);
    if (t->GetRotation() != math::kIdentity) t->SetRotation(math::kIdentity);
    Vector3 s{scale, scale, 1};
    if (t->GetLocalScale() != s) t->SetLocalScale(s);
    canvas->rectTransform()->SetPlacement({0, 0}, {0, 0}, {0.5f, 0.5f}, {0, 0}, pixels / scale);
}

void UiSystem::FitTree(Transform* t) {
    GameObject* go = t->gameObject();
    if (!go->activeInHierarchy()) return;
    // The fitters of the children run before the one on this object, so a size that depends on
    // them is taken from their new sizes.
    for (Transform* c : t->children()) FitTree(c);
    for (auto& c : go->components())
        if (auto* u = dynamic_cast<UiBehaviour*>(c.get()); u && u->uiRole() == UiRole::SizeFitter && u->isActiveAndEnabled()) {
            static_cast<ContentSizeFitter*>(u)->Fit();
            // Remembered so that CheckSettings can run the same fitters again once a frame without
            // walking the tree.
            laidOutFitters_.push_back(static_cast<ContentSizeFitter*>(u));
        }
}

size_t UiSystem::NewDraw(Canvas* canvas, bool overlay, int hierarchyOrder) {
    // Draw records are kept between refreshes so their item lists keep their memory.
    if (drawCount_ == draws_.size()) draws_.emplace_back();
    UiCanvasDraw& d = draws_[drawCount_];
    d.canvas = canvas;
    d.overlay = overlay;
    d.sortingOrder = canvas->sortingOrder;
    d.hierarchyOrder = hierarchyOrder;
    d.items.clear();
    // An index is returned rather than a reference, because a later call may grow draws_ and move
    // the records.
    return drawCount_++;
}

// Lays out one object, adds its graphics to the draw record and goes on to its children. group and
// mask are indices of the innermost enclosing entries in groups_ and masks_, or -1 for none.
// parentRect is null for a canvas that starts a walk, which then works out its box by itself. An
// inactive object ends its whole branch.
void UiSystem::Walk(Transform* t, size_t draw, int group, int mask, bool isCanvasRoot, const Rect* parentRect) {
    GameObject* go = t->gameObject();
    if (!go->activeInHierarchy()) return;

    // One pass over the components picks out what matters here.
    RectTransform* rt = nullptr;
    LayoutGroup* layout = nullptr;
    CanvasGroup* canvasGroup = nullptr;
    bool clips = false;
    Canvas* nested = nullptr;
    Graphic* graphics[4];
    int graphicCount = 0;
    for (auto& c : go->components()) {
        Component* p = c.get();
        // The exact type is compared, which is cheaper than a cast; a class derived from
        // RectTransform would not be taken here.
        if (typeid(*p) == typeid(RectTransform)) {
            rt = static_cast<RectTransform*>(p);
            continue;
        }
        auto* u = dynamic_cast<UiBehaviour*>(p);
        if (!u || !u->isActiveAndEnabled()) continue;
        switch (u->uiRole()) {
            case UiRole::Graphic:
                // An object adds at most four graphics, the size of the array.
                if (graphicCount < 4) graphics[graphicCount++] = static_cast<Graphic*>(u);
                break;
            case UiRole::LayoutGroup: layout = static_cast<LayoutGroup*>(u); break;
            case UiRole::CanvasGroup: canvasGroup = static_cast<CanvasGroup*>(u); break;
            case UiRole::Mask: clips = true; break;
            case UiRole::Canvas: nested = static_cast<Canvas*>(u); break;
            default: break;
        }
    }
    if (!rt) return;  // not an interface element: nothing below it is laid out or drawn

    // This reference stays good because Walk adds no draw records itself; canvases that need their
    // own wait in pending_ until the roots are done.
    const UiCanvasDraw& owner = draws_[draw];
    // A nested canvas without its own sorting goes on drawing into the owner's list. One that
    // overrides sorting is put off, together with the group and mask around it, so it still fades
    // and clips with its surroundings although it is sorted separately.
    if (nested && !isCanvasRoot) {
        nested->scaleFactor_ = owner.canvas->scaleFactor_;
        if (nested->overrideSorting) {
            pending_.push_back({nested, group, mask, owner.hierarchyOrder + ++walkCounter_, owner.overlay,
                                owner.canvas->scaleFactor_});
            return;
        }
    }

    if (canvasGroup) {
        // The entry is added before the graphics, so a group also governs the graphics on its own
        // object. Its parent has a lower index, which UpdateGroups depends on.
        groups_.push_back({canvasGroup, group});
        group = int(groups_.size()) - 1;
    }
    Rect box;
    // The parent was placed earlier in this walk, so its box is handed down and the child need not
    // look it up again.
    if (parentRect) {
        rt->ApplyInParent(*parentRect);
        box = rt->RectForParentSize(parentRect->size());
    } else {
        rt->Apply(false);
        box = rt->rect();
    }
    if (layout) {
        // Runs once this object's own box is placed and before the loop over the children, so the
        // placements it gives them are the ones the walk then applies.
        layout->SetLayout();
        laidOutGroups_.push_back(layout);
    }
    // Pushed before the children, so a parent is drawn under them and, as hit testing reads
    // backwards, is hit after them. The mask index changes only below this line: a mask clips what
    // is under its object, not the object's own graphics.
    for (int i = 0; i < graphicCount; ++i) draws_[draw].items.push_back({graphics[i], group, mask, box});
    if (clips) {
        masks_.push_back({rt, mask, box});
        mask = int(masks_.size()) - 1;
    }
    for (Transform* c : t->children()) Walk(c, draw, group, mask, false, &box);
}

// Rebuilds everything the draw lists rest on. The order matters: overlays get their scale and box
// first, then content sizes are fitted, then the walk places and collects elements, and sorting
// comes last.
void UiSystem::Refresh() {
    // Root canvases: screen overlays are fitted to the window first.
    roots_.clear();
    laidOutFitters_.clear();
    laidOutGroups_.clear();
    laidOutCanvases_.clear();
    canvases_.ForEach([&](Canvas* c) {
        if (c->isRootCanvas()) roots_.push_back(c);
        laidOutCanvases_.push_back({c, int(c->renderMode), c->sortingOrder, c->overrideSorting});
    });
    for (Canvas* c : roots_) {
        if (c->renderMode == RenderMode::ScreenSpaceOverlay)
            PlaceOverlay(c);
        else
            c->scaleFactor_ = 1.0f;
    }
    // Sizes that follow content, children before parents.
    if (fitters_ > 0)
        for (Canvas* c : roots_) FitTree(c->transform());

    // Layout, placement and draw lists, parents before children.
    groups_.clear();
    masks_.clear();
    pending_.clear();
    drawCount_ = 0;
    // Leaves room between roots for the nested canvases numbered inside them. Root 2 gets 131072
    // and its first two sorted canvases 131073 and 131074, still below root 3 at 196608.
    constexpr int kPerRoot = 1 << 16;
    UpdateRootOrders();
    for (size_t i = 0; i < roots_.size(); ++i) {
        Canvas* c = roots_[i];
        walkCounter_ = 0;
        int order = rootOrders_[i] * kPerRoot;
        size_t d = NewDraw(c, c->renderMode == RenderMode::ScreenSpaceOverlay, order);
        Walk(c->transform(), d, -1, -1, true, nullptr);
    }
    // The size is read again each time round and the entry is copied, because Walk may append
    // further nested canvases to pending_ and move its storage.
    for (size_t i = 0; i < pending_.size(); ++i) {
        Pending p = pending_[i];
        p.canvas->scaleFactor_ = p.scale;
        size_t d = NewDraw(p.canvas, p.overlay, p.hierarchyOrder);
        // Passing true for isCanvasRoot keeps the canvas from being put off a second time.
        Walk(p.canvas->transform(), d, p.group, p.mask, true, nullptr);
    }
    SortDrawLists();
}

void UiSystem::UpdateRootOrders() {
    // A root object's place among its scene's roots takes a walk over every object; canvases are
    // many (a name label over each character), so one walk serves them all, and only after the
    // hierarchy changed.
    uint64_t version = world().hierarchyVersion();
    // The root list is compared too, since canvases may register or leave without the hierarchy
    // version showing it.
    if (version == rootOrdersVersion_ && roots_ == orderedRoots_) return;
    rootOrdersVersion_ = version;
    orderedRoots_ = roots_;
    rootOrders_.assign(roots_.size(), 0);
    rootScratch_.clear();
    // Pairs each canvas's topmost object with the canvas's index in roots_. Sorting brings
    // canvases under one object together, so the lookup below finds them as one range.
    for (size_t i = 0; i < roots_.size(); ++i) rootScratch_.push_back({roots_[i]->transform()->root()->gameObject(), i});
    std::sort(rootScratch_.begin(), rootScratch_.end());
    // Roots counted so far in each scene (scenes are few).
    std::vector<std::pair<int, int>> counts;
    for (const auto& go : world().objects()) {
        if (go->transform()->GetParent()) continue;
        auto count = std::find_if(counts.begin(), counts.end(), [&](const auto& c) { return c.first == go->scene(); });
        if (count == counts.end()) count = counts.insert(counts.end(), {go->scene(), 0});
        // Only the object pointers are compared, so the 0 in the search pair has no effect. In a
        // scene with roots A, B and C and canvases under A and C, those get orders 0 and 2; each
        // scene counts from 0.
        auto [from, to] = std::equal_range(rootScratch_.begin(), rootScratch_.end(), std::pair<const GameObject*, size_t>{go.get(), 0},
                                           [](const auto& a, const auto& b) { return a.first < b.first; });
        for (auto it = from; it != to; ++it) rootOrders_[it->second] = count->second;
        ++count->second;
    }
}

void UiSystem::SortDrawLists() {
    // World-space canvases first (under), then overlays; by sorting order, then hierarchy.
    std::sort(draws_.begin(), draws_.begin() + long(drawCount_), [](const UiCanvasDraw& a, const UiCanvasDraw& b) {
        if (a.overlay != b.overlay) return !a.overlay;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        return a.hierarchyOrder < b.hierarchyOrder;
    });
    // Records past the count are spare; drop their stale pointers.
    for (size_t i = drawCount_; i < draws_.size(); ++i) {
        draws_[i].canvas = nullptr;
        draws_[i].items.clear();
    }
}

void UiSystem::UpdateGroups() {
    // One forward pass is enough because parents come before their children. A group at 0.5 inside
    // another at 0.5 ends at 0.25; with ignoreParentGroups it stays at 0.5 and takes its flags
    // from itself alone.
    for (UiGroupItem& g : groups_) {
        const CanvasGroup& cg = *g.group;
        const UiGroupItem* parent = g.parent >= 0 && !cg.ignoreParentGroups ? &groups_[size_t(g.parent)] : nullptr;
        g.alpha = cg.alpha * (parent ? parent->alpha : 1.0f);
        g.interactable = cg.interactable && (!parent || parent->interactable);
        g.blocksRaycasts = cg.blocksRaycasts && (!parent || parent->blocksRaycasts);
    }
}

// Reads the group values of the last Prepare. The item's group is an index into groups_, so an
// item must not be kept across a refresh.
float UiSystem::EffectiveAlpha(const UiDrawItem& item) const {
    float a = item.graphic->color.a;
    if (item.group >= 0) a *= groups_[size_t(item.group)].alpha;
    return a;
}

// ---- hit testing -------------------------------------------------------------------------------------

namespace {
// Where a world ray meets the z = 0 plane of an element's space, given the world-to-local matrix.
bool LocalPoint(const Matrix4& worldToLocal, const Vector3& origin, const Vector3& direction, bool needFront,
                Vector2& local) {
    // The 1 and 0 in the fourth component make the origin a point, moved by the matrix, and the
    // direction a vector, which is only turned and scaled.
    Vector3 o = Vector3(worldToLocal * Vector4(origin, 1.0f));
    Vector3 d = Vector3(worldToLocal * Vector4(direction, 0.0f));
    if (std::fabs(d.z) < 1e-12f) return false;
    // Solves o.z + d.z * k = 0: with o.z = -10 and d.z = 2, k is 5. A ray almost parallel to the
    // plane was turned away above. A negative k lies behind the origin, which rules out a hit for
    // a camera ray but not for an overlay's.
    float k = -o.z / d.z;
    if (needFront && k < 0) return false;
    local = {o.x + d.x * k, o.y + d.y * k};
    return true;
}
}  // namespace

bool UiSystem::HitItem(UiDrawItem& item, const Vector3& origin, const Vector3& direction, bool needFront,
                       Vector2& local) const {
    const Transform* t = item.graphic->transform();
    uint64_t v = t->worldVersion();
    // The inverse is kept with the transform's version, so repeated hit tests on an element that
    // has not moved skip the matrix inversion.
    if (v != item.version) {
        item.worldToLocal = glm::inverse(t->LocalToWorldMatrix());
        item.version = v;
    }
    return LocalPoint(item.worldToLocal, origin, direction, needFront, local);
}

bool UiSystem::InsideMasks(int mask, const Vector3& origin, const Vector3& direction, bool needFront) {
    // Goes from the innermost mask outwards along the parent indices until -1. The point has to
    // lie inside every mask on the way; one miss is enough to reject it.
    for (; mask >= 0; mask = masks_[size_t(mask)].parent) {
        UiMaskItem& m = masks_[size_t(mask)];
        const Transform* t = m.rect->transform();
        uint64_t v = t->worldVersion();
        if (v != m.version) {
            m.worldToLocal = glm::inverse(t->LocalToWorldMatrix());
            m.version = v;
        }
        Vector2 local;
        if (!LocalPoint(m.worldToLocal, origin, direction, needFront, local) || !m.box.Contains(local)) return false;
    }
    return true;
}

// Calls f for each graphic under the point, topmost first, until f returns false. The lists are
// sorted from back to front, so both the records and their items are read from the end.
template <class F>
void UiSystem::ForEachHit(const Vector2& screen, F&& f) {
    Prepare();
    for (size_t c = drawCount_; c-- > 0;) {
        UiCanvasDraw& d = draws_[c];
        // An overlay's world space is measured in screen pixels, so the ray simply starts at the
        // pixel and runs along z. Other canvases need a camera for the ray and are skipped when
        // they have none.
        Vector3 origin{screen.x, screen.y, 0};
        Vector3 direction{0, 0, 1};
        if (!d.overlay) {
            const Camera* cam = d.canvas->eventCamera();
            if (!cam) continue;
            Ray ray = cam->ScreenPointToRay({screen.x, screen.y, 0});
            origin = ray.origin;
            direction = ray.direction;
        }
        for (size_t i = d.items.size(); i-- > 0;) {
            UiDrawItem& item = d.items[i];
            if (!item.graphic->raycastTarget) continue;
            if (item.group >= 0 && !groups_[size_t(item.group)].blocksRaycasts) continue;
            Vector2 local;
            if (!HitItem(item, origin, direction, !d.overlay, local) || !item.rect.Contains(local)) continue;
            // The masks come last because each one may need a further plane test, and most of that
            // is saved once the element's own box has missed.
            if (item.mask >= 0 && !InsideMasks(item.mask, origin, direction, !d.overlay)) continue;
            UiRaycastResult hit;
            hit.graphic = item.graphic;
            hit.gameObject = item.graphic->gameObject();
            hit.screenPosition = screen;
            hit.localPosition = local;
            hit.sortingOrder = d.sortingOrder;
            if (!f(hit)) return;
        }
    }
}

bool UiSystem::Raycast(const Vector2& screen, UiRaycastResult& out) {
    out = {};
    ForEachHit(screen, [&](const UiRaycastResult& hit) {
        out = hit;
        return false;
    });
    return out.IsValid();
}

void UiSystem::RaycastAll(const Vector2& screen, std::vector<UiRaycastResult>& out) {
    out.clear();
    ForEachHit(screen, [&](const UiRaycastResult& hit) {
        out.push_back(hit);
        // Returning true keeps the search going, so the results are listed from the topmost down.
        return true;
    });
}

// ---- pointer events ----------------------------------------------------------------------------------

PointerEventData& UiSystem::State(int pointerId) {
    for (auto& p : pointers_)
        if (p->pointerId == pointerId) return *p;
    auto p = std::make_unique<PointerEventData>();
    p->pointerId = pointerId;
    pointers_.push_back(std::move(p));
    return *pointers_.back();
}

// Unlike State, this does not make a record for an id that has not been seen.
const PointerEventData* UiSystem::pointer(int pointerId) const {
    for (auto& p : pointers_)
        if (p->pointerId == pointerId) return p.get();
    return nullptr;
}

bool UiSystem::IsPointerOverGameObject(int pointerId) const {
    const PointerEventData* p = pointer(pointerId);
    return p && p->pointerEnter() != nullptr;
}

void UiSystem::Track(PointerEventData& p, const Vector2& screen) {
    // The delta must be taken before the position is overwritten. The fresh raycast matters as
    // well: callers read the object under the pointer from it straight afterwards.
    p.delta = screen - p.position;
    p.position = screen;
    p.used_ = false;
    Raycast(screen, p.pointerCurrentRaycast);
}

void UiSystem::HandleEnterExit(PointerEventData& p, GameObject* target) {
    GameObject* old = p.pointerEnter_.Get();
    // Leaving everything sends an exit to each object entered so far. The same happens when the
    // old reference has gone null, since hovered_ may still list objects that are owed an exit.
    if (!target || !old) {
        // Copied: an exit handler may move the pointer again.
        std::vector<Ref<GameObject>> hovered;
        hovered.swap(p.hovered_);
        for (const Ref<GameObject>& h : hovered)
            ExecuteEvents::Execute<IPointerExitHandler>(h.Get(), [&](IPointerExitHandler& x) { x.OnPointerExit(p); });
        p.pointerEnter_.Reset();
        if (!target) return;
        old = nullptr;
    }
    if (old == target) return;

    // Only the parts of the two chains below the shared ancestor get events. Moving from one
    // button to another in the same panel exits the first and enters the second, while the panel
    // hears nothing. With no old object there is no shared ancestor, and the whole chain is
    // entered.
    GameObject* common = FindCommonRoot(old, target);
    if (old) {
        for (Transform* t = old->transform(); t; t = t->GetParent()) {
            GameObject* go = t->gameObject();
            if (go == common) break;
            ExecuteEvents::Execute<IPointerExitHandler>(go, [&](IPointerExitHandler& x) { x.OnPointerExit(p); });
            std::erase_if(p.hovered_, [go](const Ref<GameObject>& h) { return h.Get() == go || !h; });
        }
    }
    p.pointerEnter_ = target;
    for (Transform* t = target->transform(); t; t = t->GetParent()) {
        GameObject* go = t->gameObject();
        if (go == common) break;
        ExecuteEvents::Execute<IPointerEnterHandler>(go, [&](IPointerEnterHandler& x) { x.OnPointerEnter(p); });
        p.hovered_.push_back(go);
    }
}

void UiSystem::PointerDown(int pointerId, const Vector2& screen, PointerButton button) {
    PointerEventData& p = State(pointerId);
    if (p.pressed_) return;  // another button while one is held
    Track(p, screen);
    GameObject* over = p.pointerCurrentRaycast.gameObject;
    HandleEnterExit(p, over);

    // The record is filled in before any press handler runs, as the handlers receive it. Clearing
    // delta keeps a touch that lands far from the last position from reporting a jump.
    p.button = button;
    p.pressed_ = true;
    p.eligibleForClick = true;
    p.delta = {0, 0};
    p.dragging = false;
    p.useDragThreshold = true;
    p.pressPosition = screen;
    p.pointerPressRaycast = p.pointerCurrentRaycast;

    // Pressing anything but the selected object (or what selects with it) drops the selection;
    // a selectable pressed selects itself in its down handler.
    if (ExecuteEvents::GetEventHandler<ISelectHandler>(over) != selected_.Get()) SetSelectedGameObject(nullptr);

    GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        over, [&](IPointerDownHandler& h) { h.OnPointerDown(p); });
    // An object that handles clicks but not presses still becomes the press target, so PointerUp
    // can click it.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);

    double now = world().time().unscaledTime;
    // Counts presses on the same object, timed from press to press. With a limit of 0.3 seconds,
    // presses at 1.0 and 1.2 count 1 and 2, and one at 2.0 starts again at 1.
    if (pressed && pressed == p.lastPress_.Get() && now - p.clickTime < double(doubleClickSeconds))
        ++p.clickCount;
    else
        p.clickCount = 1;
    p.clickTime = now;
    p.pointerPress_ = pressed;
    p.rawPointerPress_ = over;

    // The drag target is chosen at the press, but OnBeginDrag waits for ProcessDrag.
    // useDragThreshold was set again above, so a handler that clears it here does so for this
    // press alone.
    GameObject* drag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
    p.pointerDrag_ = drag;
    if (drag)
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(p); });
}

void UiSystem::ProcessDrag(PointerEventData& p) {
    GameObject* drag = p.pointerDrag_.Get();
    if (!drag) return;
    if (!p.dragging) {
        // Small movements of a held pointer stay a press. Once the distance reaches
        // dragThresholdPixels, the same move sends both OnBeginDrag and the first OnDrag.
        if (p.useDragThreshold && glm::length(p.position - p.pressPosition) < dragThresholdPixels) return;
        ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(p); });
        p.dragging = true;
    }
    // Dragging something other than what took the press cancels the press (a list scrolled from
    // one of its buttons does not click the button).
    if (p.pointerPress_.Get() != drag) {
        ExecuteEvents::Execute<IPointerUpHandler>(p.pointerPress_.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(p); });
        p.eligibleForClick = false;
        p.pointerPress_.Reset();
        p.rawPointerPress_.Reset();
    }
    ExecuteEvents::Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(p); });
}

void UiSystem::PointerMove(int pointerId, const Vector2& screen) {
    PointerEventData& p = State(pointerId);
    Track(p, screen);
    HandleEnterExit(p, p.pointerCurrentRaycast.gameObject);
    if (p.pressed_) ProcessDrag(p);
}

void UiSystem::PointerUp(int pointerId, const Vector2& screen, PointerButton button) {
    PointerEventData& p = State(pointerId);
    // The button must be the one that began the press; releasing another one leaves the press as
    // it is.
    if (!p.pressed_ || p.button != button) return;
    Track(p, screen);
    GameObject* over = p.pointerCurrentRaycast.gameObject;

    GameObject* press = p.pointerPress_.Get();
    ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(p); });
    // A click needs the release to resolve to the object that took the press. Sliding off a button
    // before letting go finds another handler or none, and a drag that cancelled the press has
    // cleared eligibleForClick.
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    if (press && press == clickHandler && p.eligibleForClick)
        ExecuteEvents::Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(p); });

    GameObject* drag = p.pointerDrag_.Get();
    if (drag && p.dragging) {
        // The drop goes to what lies under the pointer and comes before the dragged object's
        // OnEndDrag.
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(over, [&](IDropHandler& h) { h.OnDrop(p); });
        ExecuteEvents::Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(p); });
    }

    // Cleared only after the events above, whose handlers are still given the press and drag
    // state.
    ClearPress(p);

    // A finger lifted hovers nothing; the mouse goes on hovering what is under it.
    if (pointerId >= 0) {
        HandleEnterExit(p, nullptr);
    } else if (over != p.pointerEnter()) {
        // Going through nullptr exits the whole old chain and enters the new one afresh, so shared
        // ancestors get both events here, unlike in an ordinary move.
        HandleEnterExit(p, nullptr);
        HandleEnterExit(p, over);
    }
}

void UiSystem::PointerCancel(int pointerId) {
    PointerEventData& p = State(pointerId);
    if (!p.pressed_) return;
    p.eligibleForClick = false;
    // The pressed object still gets its OnPointerUp and a running drag its OnEndDrag, so neither
    // is left half done; no click or drop is sent.
    ExecuteEvents::Execute<IPointerUpHandler>(p.pointerPress_.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(p); });
    if (GameObject* drag = p.pointerDrag_.Get(); drag && p.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(p); });
    ClearPress(p);
    // A cancelled press starts no double click.
    p.lastPress_.Reset();
    if (pointerId >= 0) HandleEnterExit(p, nullptr);
}

void UiSystem::ClearPress(PointerEventData& p) {
    p.pressed_ = false;
    p.dragging = false;
    p.eligibleForClick = false;
    // Copied before the reset, as the next PointerDown compares with it for a double click. After
    // a drag that cancelled the press this is null, so the next press counts as 1.
    p.lastPress_ = p.pointerPress_;
    p.pointerPress_.Reset();
    p.rawPointerPress_.Reset();
    p.pointerDrag_.Reset();
}

void UiSystem::Scroll(const Vector2& screen, const Vector2& delta) {
    PointerEventData& p = State(kMousePointerId);
    Track(p, screen);
    GameObject* over = p.pointerCurrentRaycast.gameObject;
    HandleEnterExit(p, over);
    p.scrollDelta = delta;
    ExecuteEvents::ExecuteHierarchy<IScrollHandler>(over, [&](IScrollHandler& h) { h.OnScroll(p); });
    // The wheel amount is valid only while the handlers run; clearing it keeps later events of
    // this pointer from carrying it.
    p.scrollDelta = {0, 0};
}

// ---- selection and keys ------------------------------------------------------------------------------

void UiSystem::SetSelectedGameObject(GameObject* go) {
    if (selecting_) return;  // a select handler selecting something else
    GameObject* old = selected_.Get();
    if (old == go) return;
    selecting_ = true;
    PointerEventData& p = State(kMousePointerId);
    ExecuteEvents::Execute<IDeselectHandler>(old, [&](IDeselectHandler& h) { h.OnDeselect(p); });
    // The selection changes between the two events: a deselect handler runs while the old object
    // is still selected, a select handler when the new one already is.
    selected_ = go;
    ExecuteEvents::Execute<ISelectHandler>(go, [&](ISelectHandler& h) { h.OnSelect(p); });
    selecting_ = false;
}

void UiSystem::SendText(std::string_view utf8) {
    ExecuteEvents::Execute<ITextInputHandler>(selected_.Get(), [&](ITextInputHandler& h) { h.OnTextInput(utf8); });
}

void UiSystem::SendKey(UiKey key) {
    GameObject* go = selected_.Get();
    // A text input takes the key first. If none does, Return becomes a submit on the selected
    // object, while Backspace and Escape have no further effect.
    if (ExecuteEvents::Execute<ITextInputHandler>(go, [&](ITextInputHandler& h) { h.OnKey(key); })) return;
    if (key == UiKey::Return) {
        PointerEventData& p = State(kMousePointerId);
        ExecuteEvents::Execute<ISubmitHandler>(go, [&](ISubmitHandler& h) { h.OnSubmit(p); });
    }
}

}  // namespace engine
