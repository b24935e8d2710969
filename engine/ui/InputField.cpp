/*
 * Keeps the edited text, its filtering and the focus state of a text box. Assigned and typed text
 * both pass through AppendValidated, then the label is refreshed before onValueChanged runs. Focus
 * starts in ActivateInputField, which remembers the text for Escape, and ends in EndEdit,
 * whichever way editing stops.
 */
#include "engine/ui/InputField.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace engine {

// The rules look at what `into` already holds, not at the position in `input`: for integers "a-5"
// gives "-5" and "1-2" gives "12". A refused character is skipped, while reaching the limit ends
// the whole append.
void InputField::AppendValidated(std::string& into, std::string_view input) const {
    size_t count = Utf8Length(into);
    char32_t cp;
    for (size_t i = 0; i < input.size();) {
        size_t len = DecodeUtf8(input, i, cp);
        i += len;
        if (characterLimit_ > 0 && count >= size_t(characterLimit_)) return;
        bool ok;
        switch (contentType) {
            case ContentType::IntegerNumber:
                ok = (cp >= '0' && cp <= '9') || (cp == '-' && into.empty());
                break;
            case ContentType::DecimalNumber:
                ok = (cp >= '0' && cp <= '9') || (cp == '-' && into.empty()) ||
                     (cp == '.' && into.find('.') == std::string::npos);
                break;
            default:
                ok = cp >= 0x20 && cp != 0x7F;
                break;
        }
        if (!ok) continue;
        AppendUtf8(into, cp);
        ++count;
    }
}

void InputField::Set(std::string_view text, bool notify) {
    // Built apart from text_ because `text` may be a view of text_ itself, as in
    // SetCharacterLimit.
    std::string filtered;
    AppendValidated(filtered, text);
    if (filtered == text_) return;
    text_ = std::move(filtered);
    UpdateLabel();
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::SetCharacterLimit(int limit) {
    characterLimit_ = std::max(0, limit);
    // Filters the current text again, so "hello" with a limit of 3 becomes "hel" and listeners are
    // told.
    Set(text_, true);
}

void InputField::UpdateLabel() {
    if (Text* t = textComponent.Get()) t->SetText(text_);
    if (Graphic* p = placeholder.Get()) p->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
    if (!IsActive() || !IsInteractable() || focused_) return;
    // Set before selecting, because selection can come back through OnSelect into this method and
    // the focus check then stops it.
    focused_ = true;
    original_ = text_;
    ui().SetSelectedGameObject(gameObject());
}

void InputField::EndEdit(bool submit) {
    if (!focused_) return;
    // Cleared before the events, so a handler that deactivates the field does not end the edit
    // twice.
    focused_ = false;
    if (submit) onSubmit.Invoke(text_);
    onEndEdit.Invoke(text_);
}

void InputField::DeactivateInputField() { EndEdit(false); }

void InputField::OnPointerClick(PointerEventData& e) {
    if (e.button == PointerButton::Left) ActivateInputField();
}

void InputField::OnSubmit(PointerEventData&) { ActivateInputField(); }

void InputField::OnSelect(PointerEventData& e) {
    Selectable::OnSelect(e);
    ActivateInputField();
}

void InputField::OnDeselect(PointerEventData& e) {
    DeactivateInputField();
    Selectable::OnDeselect(e);
}

void InputField::OnTextInput(std::string_view utf8) {
    if (!focused_ || readOnly) return;
    // Starting from the current text lets the limit and the minus and point rules count what is
    // already there.
    std::string next = text_;
    AppendValidated(next, utf8);
    if (next == text_) return;
    text_ = std::move(next);
    UpdateLabel();
    onValueChanged.Invoke(text_);
}

void InputField::OnKey(UiKey key) {
    if (!focused_) return;
    switch (key) {
        case UiKey::Backspace: {
            if (readOnly || text_.empty()) return;
            // Drop the last whole character.
            size_t i = text_.size() - 1;
            while (i > 0 && (static_cast<unsigned char>(text_[i]) & 0xC0) == 0x80) --i;
            // Here i is at the lead byte, past any UTF-8 continuation bytes (10xxxxxx), so a
            // two-byte letter goes as a whole.
            text_.erase(i);
            UpdateLabel();
            onValueChanged.Invoke(text_);
            return;
        }
        case UiKey::Return:
            EndEdit(true);
            return;
        case UiKey::Escape:
            // Restored before ending, so onEndEdit receives the old text.
            Set(original_, true);
            EndEdit(false);
            return;
    }
}

void InputField::OnDisable() {
    // Ends an edit in progress without submitting; onEndEdit still runs.
    DeactivateInputField();
    Selectable::OnDisable();
}

}  // namespace engine
