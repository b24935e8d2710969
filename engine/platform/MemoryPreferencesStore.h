// Preferences kept in memory only: the store of tests, the fallback when the preferences file
// cannot be opened, and the read copy behind SqlitePreferencesStore.
#pragma once

#include <map>
#include <string>
#include <type_traits>
#include <variant>

#include "engine/platform/PreferencesStore.h"

namespace engine {

class MemoryPreferencesStore : public PreferencesStore {
public:
    // One stored value; the alternative's index is its PreferenceKind.
    using Value = std::variant<std::string, int64_t, float>;
    static_assert(std::is_same_v<std::variant_alternative_t<size_t(PreferenceKind::String), Value>, std::string> &&
                  std::is_same_v<std::variant_alternative_t<size_t(PreferenceKind::Int), Value>, int64_t> &&
                  std::is_same_v<std::variant_alternative_t<size_t(PreferenceKind::Float), Value>, float>);

    bool SetString(std::string_view key, std::string_view value) override;
    bool SetInt(std::string_view key, int64_t value) override;
    bool SetFloat(std::string_view key, float value) override;

    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
    int64_t GetInt(std::string_view key, int64_t defaultValue = 0) const override;
    float GetFloat(std::string_view key, float defaultValue = 0) const override;
    std::optional<PreferenceKind> KindOf(std::string_view key) const override;
    std::optional<std::string> RawText(std::string_view key) const override;

    bool HasKey(std::string_view key) const override;
    bool DeleteKey(std::string_view key) override;
    bool DeleteAll() override;
    bool Save() override { return true; }
    // Sorted by byte value.
    std::vector<std::string> Keys() const override;

protected:
    // Changes the memory copy only, for stores that have already written the value elsewhere.
    void Put(std::string_view key, Value value);
    void Erase(std::string_view key);
    void Clear() { values_.clear(); }

private:
    const Value* Find(std::string_view key) const;

    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace engine
