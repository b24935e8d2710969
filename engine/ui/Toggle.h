// Toggle: an on/off switch flipped by a tap or the confirm key; calls onValueChanged with the new
// state and shows its `graphic` (the check mark) while on. In a ToggleGroup at most one toggle is
// on, and unless the group allows switching off, the one that is on cannot be turned off by
// itself.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Graphic;
class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    Ref<Graphic> graphic;
    UiEvent<bool> onValueChanged;

    bool isOn() const noexcept { return isOn_; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    ToggleGroup* group() const { return group_.Get(); }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& e) override;
    void OnSubmit(PointerEventData& e) override;
    void OnEnable() override;
    void Start() override { UpdateGraphic(); }
    void OnDisable() override;

private:
    void Set(bool on, bool notify);
    void Flip();
    void UpdateGraphic();

    bool isOn_ = false;
    Ref<ToggleGroup> group_;
};

class ToggleGroup : public UiBehaviour {
public:
    bool allowSwitchOff = false;

    // Called by toggles as they join and leave.
    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    // Turns every other toggle of the group off.
    void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
    bool AnyTogglesOn() const;
    Toggle* GetFirstActiveToggle() const;
    void ActiveToggles(std::vector<Toggle*>& out) const;
    void SetAllTogglesOff(bool sendCallback = true);
    // Exactly one on unless switching off is allowed; never more than one.
    void EnsureValidState();

    void Start() override { EnsureValidState(); }

private:
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
