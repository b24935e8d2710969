// Fuzz target: the rich-text tags of the game's texts (texts files, labels, names) as the
// interface turns them into styled runs, with the singing world's style sheet and the default
// icons. Whatever the text holds, every run is drawn at a finite size of 0 or more, in finite
// colours, with an outline width within [0, 1].
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "engine/ui/RichText.h"
#include "engine/ui/SpriteRegistry.h"
#include "engine/ui/TextStyleSheet.h"

namespace {

bool Finite(const engine::Color& c) {
    return std::isfinite(c.r) && std::isfinite(c.g) && std::isfinite(c.b) && std::isfinite(c.a);
}

const engine::RichTextOptions& Options() {
    static engine::TextStyleSheet styles = [] {
        engine::TextStyleSheet sheet;
        sheet.Add("VariantGolden", "<color=#FFD700><b>", "</b></color>");
        sheet.Add("RarityCommon", "<color=#D0D4DA>", "</color>");
        sheet.Add("Price", "<color=#FFE066><b>", "</b></color>");
        return sheet;
    }();
    static engine::SpriteRegistry sprites;
    static engine::RichTextOptions options{true, &styles, &sprites};
    return options;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<engine::TextRun> runs =
        engine::ParseRichText(std::string_view(reinterpret_cast<const char*>(data), size), {}, Options());
    for (const engine::TextRun& run : runs) {
        const engine::TextStyleState& s = run.style;
        if (!std::isfinite(s.size) || s.size < 0 || !Finite(s.color) || !Finite(s.outlineColor)) std::abort();
        if (!(s.outlineWidth >= 0 && s.outlineWidth <= 1)) std::abort();
    }
    return 0;
}
