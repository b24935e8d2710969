// SaveJsonWriter: writes the save record as its stored JSON text, walking each record's one field
// list straight into the text (no JSON tree is built: a long game's record is written in a
// fraction of a millisecond).
//
// Layout: records are indented by 4 spaces, one member per line, members in declaration order. A
// list or fixed array of plain values stands on one line ("[5, 5, 5, 0]"); a list of records has
// one record per line, each written on that line ({"petId": 7, "slotId": 2, "isEquiped": true}).
// Values: enumerations are their integers; floats are written from their shortest
// single-precision form (0.1 stays 0.1) and a non-finite float as 0; 64-bit integers are exact;
// texts are escaped, with invalid UTF-8 replaced; a none nested record is written as a record of
// default values; asset references are written as an empty object.
#pragma once

#include <charconv>
#include <string>
#include <string_view>
#include <type_traits>

#include "foundation/save/SaveRecords.h"

namespace YG {

class SavesYG;

class SaveJsonWriter {
public:
    // The whole record as indented JSON text.
    static std::string ToText(const SavesYG& saves);

    // Visitor of one record's fields.
    template <class T>
    void operator()(std::string_view key, const T& value);

private:
    SaveJsonWriter(std::string& out, int depth, bool oneLine) : out_(out), depth_(depth), oneLine_(oneLine) {}

    // A value that starts where the text is now and is nested `depth` levels deep.
    template <class T>
    void WriteValue(const T& value, int depth, bool oneLine);
    template <class T>
    void WriteRecord(const T& record, int depth, bool oneLine);
    template <class T>
    void WriteArray(const T& array, int depth, bool oneLine);

    void WriteString(std::string_view text);
    void WriteFloat(float value);
    template <class T>
    void WriteInteger(T value);
    void Indent(int depth) { out_.append(size_t(depth) * 4, ' '); }

    std::string& out_;
    int depth_;     // nesting of the record whose fields this visitor writes
    bool oneLine_;  // the record is written on one line
    bool first_ = true;
};

// Values that share their array's line: numbers, enumerations and texts. An array of anything else
// (records) puts each element on a line of its own.
template <class T>
inline constexpr bool kIsPlainValue = std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string>;

template <class T>
void SaveJsonWriter::operator()(std::string_view key, const T& value) {
    if (oneLine_) {
        if (!first_) out_ += ", ";
    } else {
        out_ += first_ ? "\n" : ",\n";
        Indent(depth_ + 1);
    }
    first_ = false;
    WriteString(key);
    out_ += ": ";
    WriteValue(value, depth_ + 1, oneLine_);
}

template <class T>
void SaveJsonWriter::WriteValue(const T& value, int depth, bool oneLine) {
    if constexpr (std::is_same_v<T, bool>) {
        out_ += value ? "true" : "false";
    } else if constexpr (std::is_same_v<T, float>) {
        WriteFloat(value);
    } else if constexpr (std::is_integral_v<T>) {
        WriteInteger(value);
    } else if constexpr (std::is_enum_v<T>) {
        WriteInteger(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_same_v<T, std::string>) {
        WriteString(value);
    } else if constexpr (std::is_pointer_v<T>) {
        out_ += "{}";  // asset reference: not durable, re-bound after loading
    } else if constexpr (detail::kIsShared<T>) {
        if (value)
            WriteValue(*value, depth, oneLine);
        else
            WriteValue(typename T::element_type{}, depth, oneLine);
    } else if constexpr (detail::kIsList<T> || detail::kIsFixedArray<T>) {
        WriteArray(value, depth, oneLine);
    } else if constexpr (SaveRecord<T>) {
        WriteRecord(value, depth, oneLine);
    } else {
        static_assert(detail::kAlwaysFalse<T>, "SaveJsonWriter: this field type has no stored form");
    }
}

template <class T>
void SaveJsonWriter::WriteRecord(const T& record, int depth, bool oneLine) {
    out_ += '{';
    SaveJsonWriter fields(out_, depth, oneLine);
    T::Fields(record, fields);
    if (!oneLine && !fields.first_) {
        out_ += '\n';
        Indent(depth);
    }
    out_ += '}';
}

template <class T>
void SaveJsonWriter::WriteArray(const T& array, int depth, bool oneLine) {
    using Element = typename T::value_type;
    out_ += '[';
    const bool elementPerLine = !oneLine && !kIsPlainValue<Element> && !array.empty();
    bool first = true;
    for (const auto& element : array) {
        if (elementPerLine) {
            out_ += first ? "\n" : ",\n";
            Indent(depth + 1);
        } else if (!first) {
            out_ += ", ";
        }
        first = false;
        WriteValue(element, depth + 1, true);
    }
    if (elementPerLine) {
        out_ += '\n';
        Indent(depth);
    }
    out_ += ']';
}

template <class T>
void SaveJsonWriter::WriteInteger(T value) {
    char buffer[24];
    out_.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

}  // namespace YG
