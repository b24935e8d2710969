/*
 * Keeps a chosen index, the caption that shows it and the open state of the list in step. Changes
 * of choice go through Set, which updates the caption before telling listeners; opening requires
 * an active, interactable dropdown, while losing the selection or being disabled closes it.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {

void Dropdown::Set(int index, bool notify) {
    if (options.empty()) return;
    int clamped = std::clamp(index, 0, int(options.size()) - 1);
    // Choosing the current option again neither redraws the caption nor notifies.
    if (clamped == value_) return;
    value_ = clamped;
    RefreshShownValue();
    if (notify) onValueChanged.Invoke(value_);
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& t : texts) options.push_back({t, {}});
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& more) {
    options.insert(options.end(), more.begin(), more.end());
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options.clear();
    // Listeners are not told of this reset to 0.
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    // Options edited directly can leave the index past the end; the caption is then blank instead
    // of reading out of bounds.
    const OptionData* shown = value_ >= 0 && size_t(value_) < options.size() ? &options[size_t(value_)] : nullptr;
    if (Text* t = captionText.Get()) t->SetText(shown ? shown->text : std::string());
    if (Image* i = captionImage.Get()) {
        i->sprite = shown ? shown->image : std::string();
        // Without a sprite name the image is disabled.
        i->SetEnabled(!i->sprite.empty());
    }
}

void Dropdown::Show() {
    if (!IsActive() || !IsInteractable()) return;
    expanded_ = true;
}

void Dropdown::SelectOption(int index) {
    // Notifies only if the choice changed, but the list closes either way.
    SetValue(index);
    Hide();
}

void Dropdown::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerButton::Left) return;
    if (expanded_)
        Hide();
    else
        Show();
}

void Dropdown::OnSubmit(PointerEventData&) { Show(); }

void Dropdown::OnDeselect(PointerEventData& e) {
    Selectable::OnDeselect(e);
    Hide();
}

void Dropdown::OnDisable() {
    Hide();
    Selectable::OnDisable();
}

}  // namespace engine
