// QuestionList: the hub's quests as data (data/hub/quests.json), each under its own id: the
// panel text in ru, en and tr, the type and target, the analytics name and the reward. A file
// that does not parse, a broken entry or a repeated id is reported with the file and the entry
// and left out; a scene asking for a quest the list lacks is told so and gets none.
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "hub_world/quests/Question.h"

namespace hub {

struct QuestionList {
    std::vector<QuestionPtr> questions;

    // The quest `id`, or null (logged as an error naming the id).
    QuestionPtr Find(std::string_view id) const;

    static QuestionList LoadText(std::string_view json, std::string_view sourceName);
    static QuestionList Load(const std::filesystem::path& file);
    static QuestionList LoadDefault();
};

}  // namespace hub
