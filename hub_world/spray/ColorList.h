// ColorList: the spray colours of the hub (data/hub/colors.json), in order; a saved colour is its
// place in the list. An entry whose "id" is not its place, or that is broken, is reported with
// the file and ends the list there, so saved colours never land on the wrong one.
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace hub {

struct ColorList {
    std::vector<engine::Color> colors;

    static ColorList LoadText(std::string_view json, std::string_view sourceName);
    static ColorList LoadDefault();
};

}  // namespace hub
