// Text: a label. The desktop draws runs(): the text parsed for rich-text tags (see RichText.h)
// from the label's own look (colour, size, bold, italic, outline). Sizes are canvas units; the
// interface system measures texts for layout and auto sizing (an estimate until the desktop
// installs its font metrics).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiTypes.h"

namespace engine {

class TextStyleSheet;

class Text : public Graphic {
public:
    float fontSize = 36.0f;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = true;
    bool bold = false;
    bool italic = false;
    bool wordWrapping = true;
    Color outlineColor = Color::Black();
    float outlineWidth = 0.0f;  // 0..1; 0 draws no outline
    // Auto sizing: the largest size in [fontSizeMin, fontSizeMax] at which the text fits the box.
    bool enableAutoSizing = false;
    float fontSizeMin = 18.0f;
    float fontSizeMax = 72.0f;
    // The styles of `<style>` tags; none uses the interface's sheet.
    std::shared_ptr<const TextStyleSheet> styleSheet;

    const std::string& text() const noexcept { return text_; }
    void SetText(std::string_view text);

    // The styled runs to draw; parsed again only when the text or its look changed.
    const std::vector<TextRun>& runs() const;
    // The size drawn: fontSize, or the auto size.
    float activeFontSize() const;
    // The unwrapped size of the text at fontSize (canvas units).
    Vector2 PreferredSize() const override;

private:
    TextStyleState BaseStyle(float size) const;
    RichTextOptions Options() const;
    const TextStyleSheet& Sheet() const;

    std::string text_;
    unsigned textVersion_ = 1;

    mutable RichTextCache runs_;

    // Auto-size cache, keyed by what the fitted size depends on.
    struct AutoSizeKey {
        Vector2 box{0, 0};
        unsigned textVersion = 0;
        unsigned sheetVersion = 0;
        float min = 0, max = 0;
        bool rich = true, wrap = true, bold = false;
        bool operator==(const AutoSizeKey&) const = default;
    };
    mutable AutoSizeKey autoKey_;
    mutable bool autoValid_ = false;
    mutable float autoSize_ = 0;
};

}  // namespace engine
