// InputField: a one-line text box. Tapping it starts editing (it becomes the selected object and
// receives typed text and keys from the interface system); Return or tapping elsewhere ends it
// (onEndEdit), Return also submits (onSubmit), Escape ends it and restores the text it had when
// editing began. Typed and assigned text is filtered by the content type and cut to the character
// limit (counted in characters); line breaks and other control characters never enter. The caret
// stays at the end.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Graphic;
class Text;

class InputField : public Selectable,
                   public IPointerClickHandler,
                   public ISubmitHandler,
                   public ITextInputHandler {
public:
    enum class ContentType {
        Standard,       // any text
        IntegerNumber,  // digits with an optional leading minus
        DecimalNumber,  // digits, one decimal point, an optional leading minus
    };

    ContentType contentType = ContentType::Standard;
    bool readOnly = false;
    Ref<Text> textComponent;  // shows the text
    Ref<Graphic> placeholder; // shown while the text is empty
    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;
    UiEvent<const std::string&> onSubmit;

    const std::string& text() const noexcept { return text_; }
    void SetText(std::string_view text) { Set(text, true); }
    void SetTextWithoutNotify(std::string_view text) { Set(text, false); }
    int characterLimit() const noexcept { return characterLimit_; }
    // 0 for no limit; cuts the current text when it is longer.
    void SetCharacterLimit(int limit);

    bool isFocused() const noexcept { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerClick(PointerEventData& e) override;
    void OnSubmit(PointerEventData& e) override;
    void OnSelect(PointerEventData& e) override;
    void OnDeselect(PointerEventData& e) override;
    void OnTextInput(std::string_view utf8) override;
    void OnKey(UiKey key) override;
    void OnEnable() override { UpdateLabel(); }
    void OnDisable() override;

private:
    void Set(std::string_view text, bool notify);
    // Appends the characters of `input` that the content type and the limit allow.
    void AppendValidated(std::string& into, std::string_view input) const;
    void UpdateLabel();
    void EndEdit(bool submit);

    std::string text_;
    std::string original_;
    int characterLimit_ = 0;
    bool focused_ = false;
};

}  // namespace engine
