// Fuzz target: the hub's small lists (hidden memes, spray colours, stickers) as the hub reads
// them. One text is read as each file; the fuzzer grows each shape from its seeds. Whatever it
// holds, a kept meme has an id no other kept meme has and stands at a finite place, and every kept
// colour and sticker sits at the place its id names, painted in finite numbers.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string_view>

#include "hub_world/memes/MemeList.h"
#include "hub_world/spray/ColorList.h"
#include "hub_world/stickers/Sticker.h"

namespace {

bool Finite(const engine::Color& c) {
    return std::isfinite(c.r) && std::isfinite(c.g) && std::isfinite(c.b) && std::isfinite(c.a);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    std::set<int> ids;
    for (const hub::MemeEntry& meme : hub::MemeList::LoadText(text, "fuzz").memes)
        if (!ids.insert(meme.id).second || !std::isfinite(meme.position.x) || !std::isfinite(meme.position.y) ||
            !std::isfinite(meme.position.z))
            std::abort();

    for (const engine::Color& color : hub::ColorList::LoadText(text, "fuzz").colors)
        if (!Finite(color)) std::abort();

    const std::vector<hub::Sticker> stickers = hub::LoadStickers(text, "fuzz");
    for (size_t i = 0; i < stickers.size(); ++i)
        if (stickers[i].id != int(i) || !Finite(stickers[i].color)) std::abort();
    return 0;
}
