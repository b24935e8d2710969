// CanvasGroup: fades and gates a whole piece of interface. Its alpha multiplies into every graphic
// below it (and with the groups above unless `ignoreParentGroups`); `interactable` false makes the
// widgets below ignore input; `blocksRaycasts` false lets the pointer pass through them to
// whatever lies underneath.
#pragma once

#include "engine/ui/UiBehaviour.h"

namespace engine {

class GameObject;

class CanvasGroup : public UiBehaviour {
public:
    UiRole uiRole() const noexcept override { return UiRole::CanvasGroup; }
    float alpha = 1.0f;             // 0..1
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // The product of the alphas of the enabled groups on `go` and above it.
    static float GetEffectiveAlpha(const GameObject* go);
    // Whether the groups on and above `go` let its widgets take input.
    static bool AllowsInteraction(const GameObject* go);
    static bool AllowsRaycasts(const GameObject* go);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
