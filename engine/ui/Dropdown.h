// Dropdown: a choice among `options`. Its caption shows the chosen option; a tap opens the list,
// which the desktop draws while IsExpanded() and answers with SelectOption. onValueChanged gets
// the new index whenever the choice changes.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Image;
class Text;

class Dropdown : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    struct OptionData {
        std::string text;
        std::string image;  // sprite name, may be empty
    };

    // Edit through the methods below, or call RefreshShownValue after editing directly.
    std::vector<OptionData> options;
    Ref<Text> captionText;
    Ref<Image> captionImage;
    UiEvent<int> onValueChanged;

    int value() const noexcept { return value_; }
    // Clamped to the options; nothing happens without options or when the index is current.
    void SetValue(int index) { Set(index, true); }
    void SetValueWithoutNotify(int index) { Set(index, false); }
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<OptionData>& more);
    // Removes every option; the value goes back to 0.
    void ClearOptions();
    void RefreshShownValue();

    bool IsExpanded() const noexcept { return expanded_; }
    void Show();
    void Hide() { expanded_ = false; }
    // The list's answer: choose and close.
    void SelectOption(int index);

    void OnPointerClick(PointerEventData& e) override;
    void OnSubmit(PointerEventData& e) override;
    void OnDeselect(PointerEventData& e) override;
    void OnEnable() override { RefreshShownValue(); }
    void OnDisable() override;

private:
    void Set(int index, bool notify);

    int value_ = 0;
    bool expanded_ = false;
};

}  // namespace engine
