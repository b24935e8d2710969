// JSON on nlohmann::ordered_json (members keep declaration order) with the game's conventions:
// 4-space indentation, floats written from their shortest single-precision form (0.1f is 0.1),
// 64-bit integers exact, invalid UTF-8 replaced, and tolerant typed reads that keep a default for
// a missing, null or mistyped member.
#pragma once

#include <filesystem>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine::json {

using Json = nlohmann::ordered_json;

// Indented text (4 spaces); invalid UTF-8 in strings becomes U+FFFD.
std::string Dump(const Json& value, int indent = 4);
// Parse refuses texts that nest arrays and objects deeper than this: far beyond any record of the
// game, and shallow enough that reading and freeing the value stays well within the stack.
constexpr int kMaxParseDepth = 256;

// nullopt (and `error` filled) when the text does not parse or nests deeper than kMaxParseDepth.
// A number too large for a double (1e400) reads as null, so a tolerant read of its member keeps
// the default while the rest of the text still counts.
std::optional<Json> Parse(std::string_view text, std::string* error = nullptr);
// A data file read and parsed whole; an unreadable or unparsable file logs an error starting with
// `tag` and naming the file, and gives none.
std::optional<Json> ReadFile(const std::filesystem::path& file, std::string_view tag);

// A float stored as the double nearest its shortest decimal form, so it is written as "0.1".
Json FromFloat(float value);

// Tolerant reads: the member's value when present and of a fitting type, else `fallback`.
// Integers accept integral JSON numbers in range (and floats with no fraction); floats accept any
// number; strings accept strings only; bools accept bools only.
int32_t ReadInt(const Json& object, std::string_view key, int32_t fallback);
int64_t ReadInt64(const Json& object, std::string_view key, int64_t fallback);
float ReadFloat(const Json& object, std::string_view key, float fallback);
double ReadDouble(const Json& object, std::string_view key, double fallback);
bool ReadBool(const Json& object, std::string_view key, bool fallback);
std::string ReadString(const Json& object, std::string_view key, const std::string& fallback);

// The same on a value itself (for array elements).
bool TryGet(const Json& value, int32_t& out);
bool TryGet(const Json& value, int64_t& out);
bool TryGet(const Json& value, float& out);
bool TryGet(const Json& value, double& out);
bool TryGet(const Json& value, bool& out);
bool TryGet(const Json& value, std::string& out);

}  // namespace engine::json
