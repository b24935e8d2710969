/*
 * Combines the canvas groups on an object and its ancestors into one alpha or one yes/no answer.
 * The three queries share one upward walk and differ in the callback they hand it. Nothing is
 * cached, so each query reads the groups' current fields.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {
// Calls `f(group)` for the enabled groups from `go` upwards until one ignores its parents;
// stops early when `f` returns false.
template <class F>
void ForGroupsUp(const GameObject* go, F&& f) {
    for (const Transform* t = go ? go->transform() : nullptr; t; t = t->GetParent()) {
        bool stop = false;
        for (auto& c : t->gameObject()->components()) {
            auto* g = dynamic_cast<CanvasGroup*>(c.get());
            if (!g || !g->isActiveAndEnabled()) continue;
            if (!f(*g)) return;
            // Other enabled groups on this same object still count; only the parents are skipped.
            stop = stop || g->ignoreParentGroups;
        }
        if (stop) return;
    }
}
}  // namespace

float CanvasGroup::GetEffectiveAlpha(const GameObject* go) {
    float a = 1.0f;
    ForGroupsUp(go, [&](const CanvasGroup& g) {
        // An alpha of 0.5 here under a parent group of 0.5 gives 0.25.
        a *= g.alpha;
        return true;
    });
    return a;
}

bool CanvasGroup::AllowsInteraction(const GameObject* go) {
    bool ok = true;
    // The assigned value is also the callback's result, so the first group that refuses ends the
    // walk with ok false.
    ForGroupsUp(go, [&](const CanvasGroup& g) { return ok = g.interactable; });
    return ok;
}

bool CanvasGroup::AllowsRaycasts(const GameObject* go) {
    bool ok = true;
    ForGroupsUp(go, [&](const CanvasGroup& g) { return ok = g.blocksRaycasts; });
    return ok;
}

void CanvasGroup::OnEnable() { ui().SetDrawDirty(); }
void CanvasGroup::OnDisable() { ui().SetDrawDirty(); }

}  // namespace engine
