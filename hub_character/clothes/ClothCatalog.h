// ClothCatalog: the outfits of data/clothes, one JSON file per outfit, ordered by id so that each
// sits at the index of its id (0 and 16 are the men's and the women's defaults). A file that does
// not parse, an outfit with a missing, repeated or out-of-range id, or a bad member is an error
// naming the file, and that outfit is left out; a missing id leaves its index empty (null).
// A folder is loaded once per process and kept.
//
// File members: "id", "gender" ("Man", "Women", "Unisex"), "price", "valueType" ("Coin",
// "Diamond"), "bodyType" ("WithSneakers", "WithoutSneakers"), "renderFace", "renderHair",
// "dontRenderBody", "pieces" (a list of {"on": a figure part such as "Torso" or "LeftLeg",
// "shape", "position", "scale", "color"}).
#pragma once

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "hub_character/clothes/Cloth.h"

namespace hub {

class ClothCatalog {
public:
    std::vector<std::shared_ptr<const Cloth>> cloths;  // by id; an id without outfit is null

    static std::shared_ptr<const ClothCatalog> Load(const std::filesystem::path& folder = DefaultFolder());
    static ClothCatalog LoadFolder(const std::filesystem::path& folder);
    static std::shared_ptr<Cloth> FromJson(const nlohmann::ordered_json& root, std::string_view source);
    static std::filesystem::path DefaultFolder();

    const Cloth* Find(int id) const;
};

}  // namespace hub
