// SaveJsonReader: fills a save record from its stored JSON form, walking the same field lists the
// writer walks. Reading is tolerant, so an older or damaged save still loads:
// - a missing or null member keeps the record's default, and an unknown member is ignored;
// - a member of the wrong type keeps its default (reported);
// - a list takes the stored length (an empty stored list stays empty); an entry of the wrong type
//   is dropped (reported);
// - a fixed-length array keeps its declared length: a short one is padded with defaults, a long
//   one cut (reported);
// - asset references are ignored.
#pragma once

#include <cmath>
#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/platform/Json.h"
#include "foundation/save/SaveRecords.h"

namespace YG {

class SavesYG;

// What a read could not take as stored. Empty when the text matched the record.
struct SaveReadReport {
    static constexpr size_t kMaxListed = 10;
    size_t problemCount = 0;
    std::vector<std::string> problems;  // the first kMaxListed, as "path: what"

    bool Clean() const { return problemCount == 0; }
    // "3 problems: a: ..., b: ..." for one log line.
    std::string Summary() const;
};

class SaveJsonReader {
public:
    using Json = engine::json::Json;

    // Reads `object` (a JSON object) into `out`, which should be a fresh record. False, leaving
    // `out` untouched, when `object` is not an object.
    static bool Read(const Json& object, SavesYG& out, SaveReadReport& report);

    // Visitor of one record: takes each field from `object` when it is there.
    template <class T>
    void operator()(std::string_view key, T& value);

private:
    // Where the reader is, for problem texts ("playerData.cards[4]").
    struct Segment {
        std::string_view key;
        size_t index;
    };
    struct Context {
        SaveReadReport& report;
        std::vector<Segment> path;
    };

    SaveJsonReader(const Json& object, Context& context) : object_(object), context_(context) {}

    // Takes `json` into `out`; false (out unchanged) when the JSON value has the wrong type.
    template <class T>
    bool ReadValue(const Json& json, T& out);
    template <class T>
    bool ReadScalar(const Json& json, T& out);
    void Problem(std::string_view what);

    const Json& object_;
    Context& context_;
};

template <class T>
void SaveJsonReader::operator()(std::string_view key, T& value) {
    auto it = object_.find(key);
    if (it == object_.end() || it->is_null()) return;
    context_.path.push_back({key, 0});
    if (!ReadValue(*it, value)) Problem("wrong type, default kept");
    context_.path.pop_back();
}

template <class T>
bool SaveJsonReader::ReadValue(const Json& json, T& out) {
    if constexpr (std::is_pointer_v<T>) {
        return true;  // asset reference: re-bound by its owner after loading
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> raw{};
        if (!ReadScalar(json, raw)) return false;
        out = static_cast<T>(raw);
        return true;
    } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
        return ReadScalar(json, out);
    } else if constexpr (detail::kIsShared<T>) {
        using Element = typename T::element_type;
        if (!json.is_object()) return false;
        auto record = std::make_shared<Element>();
        ReadValue(json, *record);
        out = std::move(record);
        return true;
    } else if constexpr (detail::kIsList<T>) {
        if (!json.is_array()) return false;
        T list;
        list.reserve(json.size());
        for (size_t i = 0; i < json.size(); ++i) {
            context_.path.push_back({{}, i});
            typename T::value_type element{};
            if (ReadValue(json[i], element))
                list.push_back(std::move(element));
            else
                Problem("wrong type, entry dropped");
            context_.path.pop_back();
        }
        out = std::move(list);
        return true;
    } else if constexpr (detail::kIsFixedArray<T>) {
        if (!json.is_array()) return false;
        const size_t stored = json.size();
        for (size_t i = 0; i < out.size() && i < stored; ++i) {
            context_.path.push_back({{}, i});
            if (!ReadValue(json[i], out[i])) Problem("wrong type, default kept");
            context_.path.pop_back();
        }
        if (stored != out.size())
            Problem(stored < out.size() ? "too few entries, padded with defaults" : "too many entries, extra cut");
        return true;
    } else if constexpr (SaveRecord<T>) {
        if (!json.is_object()) return false;
        SaveJsonReader reader(json, context_);
        T::Fields(out, reader);
        return true;
    } else {
        static_assert(detail::kAlwaysFalse<T>, "SaveJsonReader: this field type has no stored form");
    }
}

template <class T>
bool SaveJsonReader::ReadScalar(const Json& json, T& out) {
    T value{};
    if (!engine::json::TryGet(json, value)) {
        // A 32-bit count or balance stored beyond its range (a pile that grew past the limit in an
        // older build) reads as the limit, not as nothing.
        if constexpr (std::is_same_v<T, int32_t>) {
            double number = 0;
            if (json.is_number() && engine::json::TryGet(json, number) && std::isfinite(number) &&
                number == std::trunc(number)) {
                out = number > 0 ? std::numeric_limits<int32_t>::max() : std::numeric_limits<int32_t>::min();
                Problem("outside the 32-bit range, read as its limit");
                return true;
            }
        }
        return false;
    }
    out = std::move(value);
    return true;
}

}  // namespace YG
