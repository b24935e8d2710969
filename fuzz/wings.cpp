// Fuzz target: the tower shop's wings as the scene reads them (text -> JSON -> wings). The save
// keeps bought and worn wings by id, so whatever the file holds, a kept wing has an id no other
// kept wing has, and no negative price.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>

#include "engine/platform/Json.h"
#include "minigames/drevik/Wing.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto json = engine::json::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!json) return 0;
    std::set<std::string> ids;
    for (const minigames::WingPtr& wing : minigames::WingsFromJson(*json, "fuzz"))
        if (!wing || wing->id.empty() || !ids.insert(wing->id).second || wing->price < 0) std::abort();
    return 0;
}
