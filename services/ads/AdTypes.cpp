/*
 * Classifies an ad unit id by its characters alone.
 */
#include "services/ads/AdTypes.h"

#include <algorithm>
#include <cctype>

namespace services {

bool IsBlankAdUnitId(const std::string& id) {
    // all_of is true for an empty range, which makes an empty id blank without a test of its own.
    return std::all_of(id.begin(), id.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace services
