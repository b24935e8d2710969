// Fuzz target: the creature catalogue as the Zumbrel mode reads it (text -> JSON -> definitions).
// Whatever the file holds, what is kept must be what the market and the slots rely on: an id,
// no negative price, income, weight or diamond rate, ids unique whatever their letter case, and
// the market and mutant lists made of kept creatures of the right kind.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>

#include "engine/platform/Json.h"
#include "zumbrel_mode/creatures/ZumbrelCatalog.h"

namespace {

bool Kept(const zumbrel::ZumbrelCatalog& c, const std::shared_ptr<zumbrel::Zumbrel>& z) {
    for (const auto& k : c.allZumbrels)
        if (k == z) return true;
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto json = engine::json::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!json) return 0;
    zumbrel::ZumbrelCatalog catalog = zumbrel::ZumbrelCatalog::FromJson(*json, "fuzz");
    std::set<std::string> ids;
    for (const auto& z : catalog.allZumbrels) {
        if (!z || z->id.empty()) std::abort();
        if (z->price < 0 || z->income < 0 || z->spawnChance < 0 || z->incomeHardInHour < 0) std::abort();
        if (int(z->rare) < 0 || int(z->rare) >= zumbrel::kRareTypeCount) std::abort();
        std::string lower = z->id;
        for (char& ch : lower) ch = char(std::tolower(static_cast<unsigned char>(ch)));
        if (!ids.insert(lower).second) std::abort();
    }
    for (const auto& z : catalog.zumbrels)
        if (!Kept(catalog, z)) std::abort();
    for (const auto& z : catalog.Mutants_Zumbrels)
        if (!Kept(catalog, z) ||
            (z->mutation != zumbrel::ZumbrelMutation::Mutant && z->mutation != zumbrel::ZumbrelMutation::SuperMutants))
            std::abort();
    return 0;
}
