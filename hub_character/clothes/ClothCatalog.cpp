/*
 * Turns outfit JSON into Cloth entries and looks them up by id. Load goes through KeptCatalog,
 * which is given LoadFolder as its loader; LoadFolder in turn hands FromJson over as the parser of
 * a single file. FromJson checks the members in order and gives up at the first bad one, logging
 * the source name and returning null. Find relies on each outfit sitting at the index of its id.
 */
#include "hub_character/clothes/ClothCatalog.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/platform/Json.h"
#include "foundation/texts/TextCatalog.h"
#include "hub_character/DataReading.h"

namespace hub {
namespace {

using engine::json::Json;
namespace json = engine::json;
using foundation::FigurePart;

constexpr const char* kTag = "[Clothes] ";
// Ids double as vector indices, so with this limit a list indexed by id needs at most 1000 slots.
constexpr int kMaxId = 999;

struct PartName {
    const char* name;
    FigurePart part;
};
// A file's "on" must match one of these names exactly, case included. A new FigurePart needs a row
// here before outfits can use it.
constexpr PartName kParts[] = {
    {"Head", FigurePart::Head},         {"Hair", FigurePart::Hair},           {"Torso", FigurePart::Torso},
    {"Belt", FigurePart::Belt},         {"LeftArm", FigurePart::LeftArm},     {"RightArm", FigurePart::RightArm},
    {"LeftHand", FigurePart::LeftHand}, {"RightHand", FigurePart::RightHand}, {"LeftLeg", FigurePart::LeftLeg},
    {"RightLeg", FigurePart::RightLeg}, {"LeftShoe", FigurePart::LeftShoe},   {"RightShoe", FigurePart::RightShoe},
};

}  // namespace

std::shared_ptr<Cloth> ClothCatalog::FromJson(const Json& root, std::string_view source) {
    // Returns a bare nullptr, which converts to an empty shared_ptr, so `return fail(...)` both
    // logs and rejects.
    auto fail = [source](const std::string& what) {
        engine::Log::Error(fmt::format("{}{}: {}; the outfit is left out", kTag, source, what));
        return nullptr;
    };
    if (!root.is_object()) return fail("not an object");
    auto c = std::make_shared<Cloth>();
    c->file = std::string(source);
    // The default of -1 makes a missing id fail the range check below, while 0 stays a valid id.
    c->id = json::ReadInt(root, "id", -1);
    if (c->id < 0 || c->id > kMaxId) return fail(fmt::format("no \"id\" (a whole number from 0 to {})", kMaxId));
    // Leaving the member out means Unisex, but a misspelt value rejects the outfit instead of
    // falling back. Currency and body type follow the same rule.
    const std::string gender = json::ReadString(root, "gender", "Unisex");
    if (gender == "Man")
        c->skinGender = Gender::Man;
    else if (gender == "Women")
        c->skinGender = Gender::Women;
    else if (gender == "Unisex")
        c->skinGender = Gender::Unisex;
    else
        return fail(fmt::format("outfit {} has no known \"gender\"", c->id));
    const std::string currency = json::ReadString(root, "valueType", "Coin");
    if (currency == "Coin")
        c->valueType = foundation::ValueType::Coin;
    else if (currency == "Diamond")
        c->valueType = foundation::ValueType::Diamond;
    else
        return fail(fmt::format("outfit {} has no known \"valueType\"", c->id));
    c->price = json::ReadInt(root, "price", 0);
    // A missing price has become 0 by now and passes.
    if (c->price < 0) return fail(fmt::format("outfit {} has a negative \"price\"", c->id));
    const std::string body = json::ReadString(root, "bodyType", "WithSneakers");
    if (body == "WithSneakers")
        c->bodyType = BodyType::WithSneakers;
    else if (body == "WithoutSneakers")
        c->bodyType = BodyType::WithoutSneakers;
    else
        return fail(fmt::format("outfit {} has no known \"bodyType\"", c->id));
    c->needRenderFace = json::ReadBool(root, "renderFace", true);
    c->needRenderHair = json::ReadBool(root, "renderHair", true);
    c->dontRenderBody = json::ReadBool(root, "dontRenderBody", false);
    c->icon = fmt::format("cloth_{}", c->id);
    // The list is optional: without it the outfit is still accepted, with no pieces of its own.
    if (auto pieces = root.find("pieces"); pieces != root.end()) {
        if (!pieces->is_array()) return fail(fmt::format("outfit {}: \"pieces\" is not a list", c->id));
        for (size_t i = 0; i < pieces->size(); ++i) {
            const Json& p = (*pieces)[i];
            const std::string what = fmt::format("\"pieces\"[{}]", i);
            OutfitPiece piece;
            // ReadModelPart reports bad data by throwing DataError. Catching it here turns one bad
            // piece into the loss of this outfit, with the piece's index in the message.
            try {
                piece.shape = data::ReadModelPart(p, what);
            } catch (const data::DataError& bad) {
                return fail(fmt::format("outfit {}: {}", c->id, bad.what()));
            }
            const std::string on = p.is_object() ? json::ReadString(p, "on", "") : "";
            // OutfitPiece starts out on Torso, so piece.on alone could not tell an unknown name
            // from a real "Torso".
            bool known = false;
            for (const PartName& n : kParts)
                if (on == n.name) piece.on = n.part, known = true;
            if (!known) return fail(fmt::format("outfit {}: {} has no known \"on\"", c->id, what));
            c->outfit.push_back(piece);
        }
    }
    return c;
}

ClothCatalog ClothCatalog::LoadFolder(const std::filesystem::path& folder) {
    ClothCatalog catalog;
    catalog.cloths = data::LoadFolderById<Cloth>(folder, kTag, "outfit", [](const Json& root, const std::string& file) {
        return FromJson(root, file);
    });
    return catalog;
}

std::shared_ptr<const ClothCatalog> ClothCatalog::Load(const std::filesystem::path& folder) {
    return data::KeptCatalog<ClothCatalog>(folder, &ClothCatalog::LoadFolder);
}

std::filesystem::path ClothCatalog::DefaultFolder() { return foundation::TextCatalog::DefaultDataDirectory() / "clothes"; }

const Cloth* ClothCatalog::Find(int id) const {
    // Gaps and ids out of range look the same to the caller: with outfits 0, 1 and 3 loaded,
    // Find(2) and Find(4) both give null.
    return id >= 0 && size_t(id) < cloths.size() ? cloths[size_t(id)].get() : nullptr;
}

}  // namespace hub
