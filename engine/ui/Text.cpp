/*
 * Turns a label's string and look into styled runs and settles the size they are drawn at. runs()
 * hands the text, its version, the base style and the sheet version to a cache, and takes the size
 * from activeFontSize(), which with auto sizing on parses and measures trial sizes against the
 * box. SetText raises the text version that both caches compare.
 */
#include "engine/ui/Text.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/TextStyleSheet.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void Text::SetText(std::string_view text) {
    if (text == text_) return;
    text_ = std::string(text);
    ++textVersion_;
    ui().SetLayoutDirty();
}

const TextStyleSheet& Text::Sheet() const { return styleSheet ? *styleSheet : ui().styleSheet(); }

RichTextOptions Text::Options() const {
    RichTextOptions o;
    o.richText = richText;
    o.styles = &Sheet();
    o.sprites = &ui().sprites();
    return o;
}

TextStyleState Text::BaseStyle(float size) const {
    TextStyleState s;
    s.color = color;
    s.size = size;
    s.bold = bold;
    s.italic = italic;
    s.outline = outlineWidth > 0;
    s.outlineColor = outlineColor;
    s.outlineWidth = outlineWidth;
    return s;
}

const std::vector<TextRun>& Text::runs() const {
    return runs_.Get(text_, textVersion_, BaseStyle(activeFontSize()), Options(), Sheet().version());
}

float Text::activeFontSize() const {
    if (!enableAutoSizing) return fontSize;
    AutoSizeKey key{rectTransform()->rect().size(), textVersion_, Sheet().version(), fontSizeMin, fontSizeMax,
                    richText, wordWrapping, bold};
    // The fitted size is kept until a value in the key changes; the search below parses and
    // measures the text once for each size tried.
    if (autoValid_ && autoKey_ == key) return autoSize_;

    // Bisect for the largest size that fits; sizes below the minimum are never used.
    const UiSystem& system = ui();
    RichTextOptions options = Options();
    std::vector<TextRun> trial;
    auto fits = [&](float size) {
        ParseRichText(text_, BaseStyle(size), options, trial);
        Vector2 m = system.MeasureText(trial, wordWrapping ? key.box.x : 0.0f);
        return m.x <= key.box.x + 1e-3f && m.y <= key.box.y + 1e-3f;
    };
    // Sorting the limits lets the search work with fontSizeMin and fontSizeMax given in either
    // order.
    float lo = std::min(fontSizeMin, fontSizeMax), hi = std::max(fontSizeMin, fontSizeMax);
    float best = lo;
    if (fits(hi)) {
        best = hi;
    } else {
        // lo is the largest size known to fit, or the minimum untested. With 18 to 72 the gap of
        // 54 is halved eight times, to about 0.21.
        while (hi - lo > 0.25f) {
            float mid = (lo + hi) * 0.5f;
            if (fits(mid))
                lo = best = mid;
            else
                hi = mid;
        }
    }
    autoKey_ = key;
    autoValid_ = true;
    autoSize_ = best;
    return best;
}

Vector2 Text::PreferredSize() const {
    std::vector<TextRun> at;
    ParseRichText(text_, BaseStyle(fontSize), Options(), at);
    return ui().MeasureText(at, 0.0f);
}

}  // namespace engine
