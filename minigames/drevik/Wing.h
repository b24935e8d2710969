// Wing: a pair of wings the tower shop sells for tower coins. Worn, its multiplier adds to the
// climbing strength. The list lives in data/drevik/wings.json:
//
//   {"wings": [{"id": "wing_leaf", "name": {"ru": "...", "en": "...", "tr": "..."}, "price": 500,
//               "multiplier": 1.5, "icon": "wing_leaf", "model": {"color": [0.4, 0.8, 0.3], "span": 1.2}}]}
//
// "model" may be left out: such a wing is worn without anything to see. A wing without an id, with
// an id listed before, a negative price or a model colour that is not three numbers is reported
// with the file and left out.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/World.h"
#include "engine/platform/Json.h"
#include "foundation/texts/LanguageDirectory.h"

namespace minigames {

struct Wing {
    std::string id;
    std::string icon;
    foundation::LanguageDirectory wingName;
    int price = 0;
    engine::Prefab worldPrefab;  // may be empty
    float multiplier = 0;
};

using WingPtr = std::shared_ptr<const Wing>;

// The wings of a file in its order; broken entries are left out with an error naming the file.
std::vector<WingPtr> LoadWings(const std::filesystem::path& file);
// The wings of a parsed file; messages name it `source`.
std::vector<WingPtr> WingsFromJson(const engine::json::Json& root, std::string_view source);

}  // namespace minigames
