/*
 * Builds the quest list from JSON text or a file, keeping the good entries and logging the rest.
 * LoadText and Load differ only in how they obtain the root; both pass it to FromJson, which runs
 * ReadEntry on each array element. ReadEntry returns a quest or a reason, and FromJson adds the
 * source and position to that reason for the log. A failure at the root gives an empty list.
 */
#include "hub_world/quests/QuestionList.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/platform/Json.h"
#include "foundation/texts/TextCatalog.h"

namespace hub {
namespace {

using engine::json::Json;

// The names are matched exactly, case included. A quest type missing from this table cannot be
// used in the data file, since ReadEntry rejects an unknown name; adding one means raising the
// array size too.
constexpr std::array<std::pair<const char*, QuestionType>, 11> kTypeNames{{
    {"KillMob", QuestionType::KillMob},
    {"KillMobBoss", QuestionType::KillMobBoss},
    {"Jump", QuestionType::Jump},
    {"JumpBattot", QuestionType::JumpBattot},
    {"DanceTime", QuestionType::DanceTime},
    {"FindUmbrella", QuestionType::FindUmbrella},
    {"FindBicycle", QuestionType::FindBicycle},
    {"FindPogoStick", QuestionType::FindPogoStick},
    {"FindAnimal", QuestionType::FindAnimal},
    {"GoToHill", QuestionType::GoToHill},
    {"LeapOfFaith", QuestionType::LeapOfFaith},
}};

std::optional<QuestionType> TypeNamed(const std::string& name) {
    for (const auto& [text, type] : kTypeNames)
        if (name == text) return type;
    return std::nullopt;
}

bool ReadTriple(const Json& value, foundation::LanguageDirectory& out) {
    if (!value.is_object()) return false;
    // All three languages are checked before out is written, so a failed read leaves it unchanged.
    for (const char* key : {"ru", "en", "tr"})
        if (!value.contains(key) || !value[key].is_string()) return false;
    // The order of the values must follow the member order of LanguageDirectory, as this is a
    // positional initialisation.
    out = {value["ru"].get<std::string>(), value["en"].get<std::string>(), value["tr"].get<std::string>()};
    return true;
}

bool IsCount(const Json& entry, const char* key) {
    // The type test stands before the conversions, so they only ever run on an integer. The upper
    // limit of 1000000 also makes the later reads as int fit.
    return entry.contains(key) && entry[key].is_number_integer() && entry[key].get<int64_t>() >= 0 &&
           entry[key].get<int64_t>() <= 1000000;
}

// The entry as a quest, or the reason it is left out.
std::optional<Question> ReadEntry(const Json& entry, std::string& why) {
    // Checks run in a fixed order and stop at the first failure, so why names one problem even
    // when an entry has several.
    Question q;
    if (!entry.is_object() || !entry.contains("id") || !entry["id"].is_string() || entry["id"].get<std::string>().empty()) {
        why = "needs a non-empty \"id\"";
        return std::nullopt;
    }
    q.id = entry["id"].get<std::string>();
    std::optional<QuestionType> type;
    if (entry.contains("type") && entry["type"].is_string()) type = TypeNamed(entry["type"].get<std::string>());
    if (!type) {
        why = "has no known \"type\"";
        return std::nullopt;
    }
    q.questionType = *type;
    if (!entry.contains("description") || !ReadTriple(entry["description"], q.questionDescription)) {
        why = "needs a \"description\" with ru, en and tr texts";
        return std::nullopt;
    }
    // IsCount accepts 0, which is right for rewards but not for a target, hence the extra test: 0
    // is refused here and 1 passes.
    if (!IsCount(entry, "needScore") || entry["needScore"].get<int>() < 1) {
        why = "needs a \"needScore\" of 1 or more";
        return std::nullopt;
    }
    q.needScore = entry["needScore"].get<int>();
    // Rewards are optional. A missing one becomes 0 below, but one that is present and malformed,
    // such as -5 or a string, rejects the whole entry instead of quietly paying nothing.
    for (const char* key : {"rewardCoin", "rewardDiamond"})
        if (entry.contains(key) && !IsCount(entry, key)) {
            why = fmt::format("has a \"{}\" that is not a whole number from 0 to 1000000", key);
            return std::nullopt;
        }
    q.rewardCoin = engine::json::ReadInt(entry, "rewardCoin", 0);
    q.rewardDiamond = engine::json::ReadInt(entry, "rewardDiamond", 0);
    // The analytics name is not validated here; an empty one means that no event is sent when the
    // quest starts.
    q.metricaName = engine::json::ReadString(entry, "metricaName", "");
    return q;
}

QuestionList FromJson(const Json& root, std::string_view sourceName) {
    QuestionList list;
    if (!root.is_object() || !root.contains("quests") || !root["quests"].is_array()) {
        engine::Log::Error(fmt::format("Quest list {}: no \"quests\" array; no quests", sourceName));
        return list;
    }
    const Json& entries = root["quests"];
    // The logged position counts from 0 over the file's array, rejected entries included, so it
    // points at the entry in the file and not at its place in the list.
    for (size_t i = 0; i < entries.size(); ++i) {
        std::string why;
        std::optional<Question> q = ReadEntry(entries[i], why);
        if (!q) {
            engine::Log::Error(fmt::format("Quest list {}: entry {} {}; left out", sourceName, i, why));
            continue;
        }
        // The first quest with an id wins. Only accepted quests are compared, so a broken entry
        // does not reserve its id for a later one.
        if (std::any_of(list.questions.begin(), list.questions.end(), [&](const QuestionPtr& p) { return p->id == q->id; })) {
            engine::Log::Error(fmt::format("Quest list {}: entry {} repeats the id \"{}\"; left out", sourceName, i, q->id));
            continue;
        }
        // The quest has to be created under a shared_ptr: QuestionManager recovers its handle with
        // weak_from_this, which yields nothing for an object held any other way.
        list.questions.push_back(std::make_shared<const Question>(std::move(*q)));
    }
    return list;
}

}  // namespace

QuestionPtr QuestionList::Find(std::string_view id) const {
    // Searches in file order; ids are unique in a loaded list, so the first match is the only one.
    for (const QuestionPtr& q : questions)
        if (q->id == id) return q;
    engine::Log::Error(fmt::format("The quest list has no quest \"{}\"", id));
    return nullptr;
}

QuestionList QuestionList::LoadText(std::string_view json, std::string_view sourceName) {
    std::string error;
    std::optional<Json> root = engine::json::Parse(json, &error);
    if (!root) {
        engine::Log::Error(fmt::format("Quest list {} does not parse ({}); no quests", sourceName, error));
        return {};
    }
    return FromJson(*root, sourceName);
}

QuestionList QuestionList::Load(const std::filesystem::path& file) {
    std::optional<Json> root = engine::json::ReadFile(file, "Quest list");
    // A file that cannot be read gives an empty list, so callers can use Find without a separate
    // check and get null.
    return root ? FromJson(*root, file.string()) : QuestionList{};
}

QuestionList QuestionList::LoadDefault() {
    return Load(foundation::TextCatalog::DefaultDataDirectory() / "hub" / "quests.json");
}

}  // namespace hub
