/*
 * Turns text into JSON values and back, and reads typed members with a fallback. Parse scans the
 * raw text for its nesting, then parses it, and parses a second time with oversized numbers nulled
 * only when the first attempt overflowed. The typed readers find the member through Member and let
 * the TryGet overload of their type decide whether the value fits; a refusal yields the fallback.
 * No state is kept between calls.
 */
#include "engine/platform/Json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace engine::json {

namespace {

const Json* Member(const Json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

// An integral JSON number (or a float with no fraction) that fits T.
template <class T>
bool TryGetInteger(const Json& value, T& out) {
    // Unsigned comes first because is_number_integer is also true for unsigned values; read as
    // int64_t, one above 2^63 - 1 would turn negative and could pass the range check.
    if (value.is_number_unsigned()) {
        auto u = value.get<uint64_t>();
        if (u > uint64_t(std::numeric_limits<T>::max())) return false;
        out = T(u);
        return true;
    }
    if (value.is_number_integer()) {
        auto i = value.get<int64_t>();
        if (i < int64_t(std::numeric_limits<T>::min()) || i > int64_t(std::numeric_limits<T>::max())) return false;
        out = T(i);
        return true;
    }
    // For int32_t the upper bound is 2147483648: 2147483647.0 is taken, 2147483648.0 and 1.5 are
    // refused. Negating the minimum gives that bound exactly, while the int64_t maximum would
    // round when made a double.
    if (value.is_number_float()) {
        double d = value.get<double>();
        // -2^63 and 2^63 are exact doubles; the range is half-open so the cast stays defined.
        if (!std::isfinite(d) || d != std::trunc(d) || d < double(std::numeric_limits<T>::min()) ||
            d >= -double(std::numeric_limits<T>::min()))
            return false;
        out = T(d);
        return true;
    }
    return false;
}

template <class T>
T Read(const Json& object, std::string_view key, const T& fallback) {
    const Json* v = Member(object, key);
    T out;
    return v && TryGet(*v, out) ? out : fallback;
}

}  // namespace

std::string Dump(const Json& value, int indent) {
    // The false leaves non-ASCII characters as UTF-8 instead of escaping them. A negative indent
    // puts the whole value on one line.
    return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

namespace {

// Follows a text character by character: whether the character read last lay inside a string
// (its quotes included), so that the scans below see only the structure.
class StringTracker {
public:
    // Must be given the characters in order, as the answer depends on those before. The closing
    // quote still returns true, and a quote after a backslash does not end the string.
    bool InString(char c) {
        if (inString_) {
            if (escaped_)
                escaped_ = false;
            else if (c == '\\')
                escaped_ = true;
            else if (c == '"')
                inString_ = false;
            return true;
        }
        inString_ = c == '"';
        return inString_;
    }

private:
    bool inString_ = false;
    bool escaped_ = false;
};

// Deepest nesting of arrays and objects in `text` (brackets inside strings do not count); stops
// counting once past `limit`.
int NestingDepth(std::string_view text, int limit) {
    int depth = 0, deepest = 0;
    StringTracker strings;
    for (char c : text) {
        if (strings.InString(c)) continue;
        if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
            if (deepest > limit) return deepest;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

// `text` with every number too large for a double (outside strings) replaced by null.
std::string NullOverflowingNumbers(std::string_view text) {
    constexpr std::string_view kNumberChars = "0123456789+-.eE";
    std::string out;
    out.reserve(text.size());
    StringTracker strings;
    for (size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (strings.InString(c) || (c != '-' && (c < '0' || c > '9'))) {
            out += c;
            ++i;
            continue;
        }
        size_t end = i;
        while (end < text.size() && kNumberChars.find(text[end]) != std::string_view::npos) ++end;
        const std::string token(text.substr(i, end - i));
        // {"a":1e400,"b":2} becomes {"a":null,"b":2}. Other tokens are copied unchanged, so
        // malformed ones still reach the parser and fail there. Number characters hold no quote or
        // backslash, so the tracker can miss them.
        out += std::isinf(std::strtod(token.c_str(), nullptr)) ? std::string("null") : token;
        i = end;
    }
    return out;
}

constexpr int kNumberOverflowError = 406;

}  // namespace

std::optional<Json> Parse(std::string_view text, std::string* error) {
    // A nesting of 256 passes and 257 is refused, before the parser builds anything.
    if (NestingDepth(text, kMaxParseDepth) > kMaxParseDepth) {
        if (error) *error = "the text nests arrays and objects deeper than " + std::to_string(kMaxParseDepth) + " levels";
        return std::nullopt;
    }
    // A number beyond the range of a double reads as null, so only its own member takes its
    // default.
    try {
        return Json::parse(text);
    } catch (const Json::out_of_range& e) {
        // This handler has to stand before the one for Json::exception, its base class. Positions
        // in an error of the second parse count in the rewritten text.
        if (e.id == kNumberOverflowError) {
            try {
                return Json::parse(NullOverflowingNumbers(text));
            } catch (const Json::exception& again) {
                if (error) *error = again.what();
                return std::nullopt;
            }
        }
        if (error) *error = e.what();
        return std::nullopt;
    } catch (const Json::exception& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}

// Widening 0.1f directly would give 0.10000000149011612. Going through its shortest text "0.1"
// gives the double 0.1, which still rounds back to the same float.
Json FromFloat(float value) {
    if (!std::isfinite(value)) return Json(double(value));
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    double shortest = double(value);
    if (ec == std::errc()) std::from_chars(buf, end, shortest);
    return Json(shortest);
}

int32_t ReadInt(const Json& object, std::string_view key, int32_t fallback) { return Read(object, key, fallback); }
int64_t ReadInt64(const Json& object, std::string_view key, int64_t fallback) { return Read(object, key, fallback); }
float ReadFloat(const Json& object, std::string_view key, float fallback) { return Read(object, key, fallback); }
double ReadDouble(const Json& object, std::string_view key, double fallback) { return Read(object, key, fallback); }
bool ReadBool(const Json& object, std::string_view key, bool fallback) { return Read(object, key, fallback); }
std::string ReadString(const Json& object, std::string_view key, const std::string& fallback) {
    return Read(object, key, fallback);
}

bool TryGet(const Json& value, int32_t& out) { return TryGetInteger(value, out); }
bool TryGet(const Json& value, int64_t& out) { return TryGetInteger(value, out); }

bool TryGet(const Json& value, double& out) {
    if (!value.is_number()) return false;
    out = value.get<double>();
    return true;
}

bool TryGet(const Json& value, float& out) {
    double d;
    // A double beyond the float range, such as 1e39, is refused, so ReadFloat returns its fallback
    // and not infinity.
    if (!TryGet(value, d) || std::fabs(d) > double(std::numeric_limits<float>::max())) return false;
    out = float(d);
    return true;
}

bool TryGet(const Json& value, bool& out) {
    if (!value.is_boolean()) return false;
    out = value.get<bool>();
    return true;
}

bool TryGet(const Json& value, std::string& out) {
    if (!value.is_string()) return false;
    out = value.get<std::string>();
    return true;
}

std::optional<Json> ReadFile(const std::filesystem::path& file, std::string_view tag) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error(fmt::format("{}Cannot read {}", tag, file.string()));
        return std::nullopt;
    }
    std::stringstream content;
    content << in.rdbuf();
    std::string error;
    // An empty file ends here too, as empty text is not valid JSON.
    std::optional<Json> root = Parse(content.str(), &error);
    if (!root) Log::Error(fmt::format("{}{} does not parse ({})", tag, file.string(), error));
    return root;
}

}  // namespace engine::json
