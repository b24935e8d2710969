// The device's key-value preferences: string, int and float values under string keys. The
// desktop keeps them in an SQLite file in the data folder (SqlitePreferencesStore); tests use
// MemoryPreferencesStore. Every write is one transaction: a process killed mid-write leaves the old
// value or the new one.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class PreferenceKind { String, Int, Float };

class PreferencesStore {
public:
    virtual ~PreferencesStore() = default;

    // Setters return false (and log an error naming the key) when the store could not write.
    virtual bool SetString(std::string_view key, std::string_view value) = 0;
    virtual bool SetInt(std::string_view key, int64_t value) = 0;
    virtual bool SetFloat(std::string_view key, float value) = 0;

    // A value of another kind, or a missing key, gives the default.
    virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const = 0;
    virtual int64_t GetInt(std::string_view key, int64_t defaultValue = 0) const = 0;
    virtual float GetFloat(std::string_view key, float defaultValue = 0) const = 0;
    virtual std::optional<PreferenceKind> KindOf(std::string_view key) const = 0;
    // The stored value as text, whatever its kind (a number in its shortest form, a row of a kind
    // this game does not write as the file holds it); none for a missing key.
    virtual std::optional<std::string> RawText(std::string_view key) const = 0;

    virtual bool HasKey(std::string_view key) const = 0;
    virtual bool DeleteKey(std::string_view key) = 0;
    virtual bool DeleteAll() = 0;
    // Writes are durable when the setter returns; Save flushes anything an implementation buffers.
    virtual bool Save() = 0;
    virtual std::vector<std::string> Keys() const = 0;
};

}  // namespace engine
