/*
 * Switches toggles and keeps the members of a group in step. A click or submit goes through Flip
 * to Set, which asks the group to turn the others off, and the group does so by calling back into
 * Set on each member. Membership follows enabling: OnEnable registers a toggle and OnDisable
 * removes it.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/ui/Graphic.h"

namespace engine {

// ---- Toggle ----------------------------------------------------------------------------------------

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.Get()) old->UnregisterToggle(this);
    group_ = group;
    // A toggle that is not active joins later, when OnEnable registers it.
    if (group && IsActive()) {
        group->RegisterToggle(this);
        if (isOn_) group->NotifyToggleOn(this);
    }
}

void Toggle::OnEnable() {
    if (ToggleGroup* g = group_.Get()) g->RegisterToggle(this);
    UpdateGraphic();
}

void Toggle::OnDisable() {
    if (ToggleGroup* g = group_.Get()) g->UnregisterToggle(this);
    Selectable::OnDisable();
}

void Toggle::Set(bool on, bool notify) {
    if (isOn_ == on) return;
    // Stored before the group is asked, because AnyTogglesOn reads it. When B is turned on while A
    // is on, A's own Set(false) finds B on and may go through. When A alone is on and is turned
    // off, none is found on, so A is put back on and its listeners hear nothing.
    isOn_ = on;
    ToggleGroup* g = group_.Get();
    if (g && g->isActiveAndEnabled() && IsActive()) {
        if (isOn_ || (!g->AnyTogglesOn() && !g->allowSwitchOff)) {
            bool keptOn = !on;  // the last toggle on may not switch off: nothing changes
            isOn_ = true;
            g->NotifyToggleOn(this, notify);
            if (keptOn) return;
        }
    }
    UpdateGraphic();
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::Flip() {
    if (!IsActive() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::OnPointerClick(PointerEventData& e) {
    if (e.button == PointerButton::Left) Flip();
}

void Toggle::OnSubmit(PointerEventData&) { Flip(); }

void Toggle::UpdateGraphic() {
    if (Graphic* g = graphic.Get()) g->SetEnabled(isOn_);
}

// ---- ToggleGroup -----------------------------------------------------------------------------------

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    // Registering twice is harmless: dead references are dropped and a toggle already listed is
    // not added again.
    std::erase_if(toggles_, [](const Ref<Toggle>& t) { return !t; });
    if (std::find(toggles_.begin(), toggles_.end(), toggle) == toggles_.end()) toggles_.push_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    std::erase_if(toggles_, [toggle](const Ref<Toggle>& t) { return !t || t.Get() == toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
    // Copied: turning one off may change membership.
    std::vector<Ref<Toggle>> members = toggles_;
    for (const Ref<Toggle>& r : members) {
        Toggle* t = r.Get();
        if (!t || t == toggle) continue;
        if (sendCallback)
            t->SetIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const { return GetFirstActiveToggle() != nullptr; }

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    for (const Ref<Toggle>& r : toggles_)
        if (Toggle* t = r.Get(); t && t->isOn()) return t;
    return nullptr;
}

void ToggleGroup::ActiveToggles(std::vector<Toggle*>& out) const {
    out.clear();
    for (const Ref<Toggle>& r : toggles_)
        if (Toggle* t = r.Get(); t && t->isOn()) out.push_back(t);
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    bool allowed = allowSwitchOff;
    // Without this, Set would refuse to turn off the last toggle that is on. The group's own
    // setting is put back after the loop.
    allowSwitchOff = true;
    std::vector<Ref<Toggle>> members = toggles_;
    for (const Ref<Toggle>& r : members) {
        if (Toggle* t = r.Get()) {
            if (sendCallback)
                t->SetIsOn(false);
            else
                t->SetIsOnWithoutNotify(false);
        }
    }
    allowSwitchOff = allowed;
}

void ToggleGroup::EnsureValidState() {
    std::erase_if(toggles_, [](const Ref<Toggle>& t) { return !t; });
    if (!allowSwitchOff && !AnyTogglesOn() && !toggles_.empty()) toggles_.front()->SetIsOn(true);
    std::vector<Toggle*> on;
    ActiveToggles(on);
    // The first toggle on in registration order stays on, so with B and C on, C goes off.
    for (size_t i = 1; i < on.size(); ++i) on[i]->SetIsOn(false);
}

}  // namespace engine
