// Fuzz target: the Zumbrel mode's progression data (the collection index's categories, the
// rebirth levels, the world events' presets) as the scene reads it. One text holds the three
// files' lists at once ("categories", "levels", "events", as each file has its own) and is read
// as each file, against a small catalogue of creatures and items. Whatever it holds, what is kept
// names only known creatures and items, gives and asks no negative amount, numbers the rebirth
// levels in rising order with a next number after the last, and has only known event types.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/platform/Json.h"
#include "zumbrel_mode/progression/ProgressionData.h"

namespace {

using namespace zumbrel;

const std::vector<ZumbrelPtr>& Catalogue() {
    static const std::vector<ZumbrelPtr> creatures = [] {
        std::vector<ZumbrelPtr> out;
        for (const char* id : {"wobbleroot", "quibbletoad", "lanternuk", "sprockleback", "rattlefang", "drizzlehorn",
                               "velvetusk", "thunderbap", "gilded_tuftle", "gilded_lanternuk", "ruby_fizzwick",
                               "starrot_maw"}) {
            auto z = std::make_shared<Zumbrel>();
            z->id = id;
            out.push_back(z);
        }
        return out;
    }();
    return creatures;
}

const std::vector<ItemPtr>& Items() {
    static const std::vector<ItemPtr> items = [] {
        std::vector<ItemPtr> out;
        for (const char* id : {"spring_jump", "spring_speed", "spring_combo", "baseball_bat"}) {
            auto item = std::make_shared<Item>();
            item->id = id;
            out.push_back(item);
        }
        return out;
    }();
    return items;
}

template <class T>
bool Kept(const std::vector<T>& known, const T& p) {
    return std::find(known.begin(), known.end(), p) != known.end();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto json = engine::json::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!json) return 0;

    const IndexCategories index = ProgressionData::IndexFromJson(*json, "fuzz", Catalogue());
    if (!index.creatures[0].empty()) std::abort();  // the first category is filled from the catalogue
    for (const auto& category : index.creatures)
        for (const ZumbrelPtr& z : category)
            if (!z || !Kept(Catalogue(), z)) std::abort();

    const std::vector<RebirthLevel> levels = ProgressionData::RebirthFromJson(*json, "fuzz", Catalogue(), Items());
    for (size_t i = 0; i < levels.size(); ++i) {
        const RebirthLevel& level = levels[i];
        if (level.addMoney < 0 || level.addLaserWallTime < 0 || level.needMoney < 0) std::abort();
        if (level.level == std::numeric_limits<int32_t>::max()) std::abort();  // the track saves last + 1 when done
        if (i > 0 && level.level <= levels[i - 1].level) std::abort();
        for (const ZumbrelPtr& z : level.needZumbrels)
            if (!z || !Kept(Catalogue(), z)) std::abort();
        for (const ItemPtr& item : level.giveItem)
            if (!item || !Kept(Items(), item)) std::abort();
    }

    for (const WorldEventData& preset : ProgressionData::EventsFromJson(*json, "fuzz"))
        if (int(preset.type) < 0 || int(preset.type) > int(WorldEventType::Candy)) std::abort();
    return 0;
}
