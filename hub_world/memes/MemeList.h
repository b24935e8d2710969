// MemeList: the hub's hidden memes as data (data/hub/memes.json): each figure's id, name, whether
// it stays visible once found, and where it stands; the reward cloth and its notice. A broken
// entry or a repeated id is reported with the file and the entry and left out.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "foundation/texts/LanguageDirectory.h"

namespace hub {

struct MemeEntry {
    int id = 0;
    std::string name;
    bool isActive = false;
    engine::Vector3 position{0, 0, 0};
};

struct MemeList {
    std::vector<MemeEntry> memes;
    int rewardCloth = 0;
    foundation::LanguageDirectory rewardMessage;

    static MemeList LoadText(std::string_view json, std::string_view sourceName);
    static MemeList Load(const std::filesystem::path& file);
    static MemeList LoadDefault();
};

}  // namespace hub
