#include "engine/platform/Json.h"

#include <charconv>
#include <cmath>
#include <limits>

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
    return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

std::optional<Json> Parse(std::string_view text, std::string* error) {
    try {
        return Json::parse(text);
    } catch (const Json::exception& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}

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

}  // namespace engine::json
