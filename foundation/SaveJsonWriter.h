// SaveJsonWriter: turns the save record into its stored JSON form, walking each record's one field
// list. Members keep declaration order; enumerations are their integers; floats are written from
// their shortest single-precision form (0.1 stays 0.1) and a non-finite float as 0; 64-bit integers
// are exact; a none nested record is written as a record of default values; asset references are
// written as an empty object.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "engine/platform/Json.h"
#include "foundation/SaveRecords.h"

namespace YG {

class SavesYG;

class SaveJsonWriter {
public:
    using Json = engine::json::Json;

    // The whole record as a JSON object, and as indented text (4 spaces).
    static Json ToJson(const SavesYG& saves);
    static std::string ToText(const SavesYG& saves);

    // One value in its stored form.
    template <class T>
    static Json Write(const T& value);

    // Visitor of one record: appends each field to `object`.
    explicit SaveJsonWriter(Json& object) : object_(object) {}
    template <class T>
    void operator()(std::string_view key, const T& value) {
        object_[std::string(key)] = Write(value);
    }

private:
    static Json WriteFloat(float value);

    Json& object_;
};

template <class T>
SaveJsonWriter::Json SaveJsonWriter::Write(const T& value) {
    if constexpr (std::is_same_v<T, bool> || std::is_integral_v<T> || std::is_same_v<T, std::string>) {
        return Json(value);
    } else if constexpr (std::is_same_v<T, float>) {
        return WriteFloat(value);
    } else if constexpr (std::is_enum_v<T>) {
        return Json(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_pointer_v<T>) {
        return Json::object();  // asset reference: not durable, re-bound after loading
    } else if constexpr (detail::kIsShared<T>) {
        return value ? Write(*value) : Write(typename T::element_type{});
    } else if constexpr (detail::kIsList<T> || detail::kIsFixedArray<T>) {
        Json array = Json::array();
        for (const auto& element : value) array.push_back(Write(element));
        return array;
    } else if constexpr (SaveRecord<T>) {
        Json object = Json::object();
        SaveJsonWriter writer(object);
        T::Fields(value, writer);
        return object;
    } else {
        static_assert(detail::kAlwaysFalse<T>, "SaveJsonWriter: this field type has no stored form");
    }
}

}  // namespace YG
