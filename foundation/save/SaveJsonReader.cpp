/*
 * Starts the tolerant read of a save and gathers what it could not take. Read builds one visitor
 * for the root object, and the visitors of nested records share its report and path, so Problem
 * can name the exact place.
 */
#include "foundation/save/SaveJsonReader.h"

#include <fmt/format.h>

#include "foundation/save/SavesYG.h"

namespace YG {

std::string SaveReadReport::Summary() const {
    std::string text = fmt::format("{} problem{}", problemCount, problemCount == 1 ? "" : "s");
    for (size_t i = 0; i < problems.size(); ++i) text += (i == 0 ? ": " : "; ") + problems[i];
    if (problemCount > problems.size()) text += "; ...";
    return text;
}

bool SaveJsonReader::Read(const Json& object, SavesYG& out, SaveReadReport& report) {
    if (!object.is_object()) return false;
    Context context{report, {}};
    SaveJsonReader reader(object, context);
    SavesYG::Fields(out, reader);
    return true;
}

void SaveJsonReader::Problem(std::string_view what) {
    SaveReadReport& report = context_.report;
    ++report.problemCount;
    // The count above still rises past the limit, which is how Summary knows to end with "; ...".
    if (report.problems.size() >= SaveReadReport::kMaxListed) return;
    std::string path;
    for (const Segment& s : context_.path) {
        // An empty key marks a list position: weaponInventory, weapons, 2, weaponId becomes
        // "weaponInventory.weapons[2].weaponId".
        if (s.key.empty())
            path += fmt::format("[{}]", s.index);
        else
            path += (path.empty() ? "" : ".") + std::string(s.key);
    }
    report.problems.push_back(fmt::format("{}: {}", path, what));
}

}  // namespace YG
