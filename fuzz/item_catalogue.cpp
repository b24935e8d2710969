// Fuzz target: one hand-held item file as the catalogue reads it (text -> JSON -> definition).
// A definition it keeps has an id, a kind the game knows and no negative price.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/platform/Json.h"
#include "zumbrel_mode/items/ItemCatalog.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto json = engine::json::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!json) return 0;
    std::shared_ptr<zumbrel::Item> item = zumbrel::ItemCatalog::FromJson(*json, "fuzz");
    if (!item) return 0;
    if (item->id.empty() || !zumbrel::ItemCatalog::IsKnownKind(item->kind) || item->price < 0) std::abort();
    return 0;
}
