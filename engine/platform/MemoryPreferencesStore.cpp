/*
 * Keeps preferences in a sorted map from key to a variant of string, integer and float. The public
 * setters go through Put and the readers through Find, so a derived store can change this copy
 * with the protected methods after writing elsewhere. Reads do not convert between kinds: an
 * integer read as a float gives the default.
 */
#include "engine/platform/MemoryPreferencesStore.h"

#include <fmt/format.h>

namespace engine {

bool MemoryPreferencesStore::SetString(std::string_view key, std::string_view value) {
    Put(key, std::string(value));
    return true;
}

bool MemoryPreferencesStore::SetInt(std::string_view key, int64_t value) {
    Put(key, value);
    return true;
}

bool MemoryPreferencesStore::SetFloat(std::string_view key, float value) {
    Put(key, value);
    return true;
}

std::string MemoryPreferencesStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const Value* v = Find(key);
    const std::string* s = v ? std::get_if<std::string>(v) : nullptr;
    return s ? *s : std::string(defaultValue);
}

int64_t MemoryPreferencesStore::GetInt(std::string_view key, int64_t defaultValue) const {
    const Value* v = Find(key);
    const int64_t* i = v ? std::get_if<int64_t>(v) : nullptr;
    return i ? *i : defaultValue;
}

float MemoryPreferencesStore::GetFloat(std::string_view key, float defaultValue) const {
    const Value* v = Find(key);
    const float* f = v ? std::get_if<float>(v) : nullptr;
    return f ? *f : defaultValue;
}

std::optional<PreferenceKind> MemoryPreferencesStore::KindOf(std::string_view key) const {
    const Value* v = Find(key);
    if (!v) return std::nullopt;
    // Relies on the order of the variant's alternatives matching PreferenceKind, which the header
    // asserts at compile time.
    return PreferenceKind(v->index());
}

std::optional<std::string> MemoryPreferencesStore::RawText(std::string_view key) const {
    const Value* v = Find(key);
    if (!v) return std::nullopt;
    if (const std::string* s = std::get_if<std::string>(v)) return *s;
    if (const int64_t* i = std::get_if<int64_t>(v)) return std::to_string(*i);
    // Only the float alternative is left here, so std::get cannot throw. 0.1f comes out as "0.1".
    return fmt::format("{}", std::get<float>(*v));
}

bool MemoryPreferencesStore::HasKey(std::string_view key) const { return Find(key) != nullptr; }

bool MemoryPreferencesStore::DeleteKey(std::string_view key) {
    // Deleting a missing key changes nothing and still counts as success.
    Erase(key);
    return true;
}

bool MemoryPreferencesStore::DeleteAll() {
    Clear();
    return true;
}

std::vector<std::string> MemoryPreferencesStore::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(values_.size());
    for (auto& [key, value] : values_) keys.push_back(key);
    return keys;
}

void MemoryPreferencesStore::Put(std::string_view key, Value value) {
    // The map's transparent comparator lets the view be looked up without building a string; one
    // is made only for a new key. Overwriting replaces the kind along with the value.
    auto it = values_.find(key);
    if (it != values_.end())
        it->second = std::move(value);
    else
        values_.emplace(std::string(key), std::move(value));
}

void MemoryPreferencesStore::Erase(std::string_view key) {
    auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
}

const MemoryPreferencesStore::Value* MemoryPreferencesStore::Find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

}  // namespace engine
