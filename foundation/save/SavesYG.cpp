#include "foundation/save/SavesYG.h"

namespace YG {

// ---- Cache ----------------------------------------------------------------------------------------

template <class T>
void SavesYG::Cache<T>::Clear() {
    entries.clear();
    index.clear();
}

template <class T>
void SavesYG::Cache<T>::Set(std::string_view key, T value) {
    auto it = index.find(std::string(key));
    if (it != index.end()) {
        entries[it->second].second = std::move(value);
        return;
    }
    index.emplace(std::string(key), entries.size());
    entries.emplace_back(std::string(key), std::move(value));
}

template <class T>
const T* SavesYG::Cache<T>::Find(std::string_view key) const {
    auto it = index.find(std::string(key));
    return it == index.end() ? nullptr : &entries[it->second].second;
}

template <class T>
void SavesYG::Cache<T>::FillFrom(const std::vector<SaveItem<T>>& list) {
    Clear();
    for (const auto& item : list) Set(item.key, item.value);
}

template <class T>
void SavesYG::Cache<T>::CopyTo(std::vector<SaveItem<T>>& list) const {
    list.clear();
    list.reserve(entries.size());
    for (const auto& [key, value] : entries) list.push_back(SaveItem<T>{key, value});
}

// ---- key/value store --------------------------------------------------------------------------------

void SavesYG::InitializeCache() const {
    if (!_isCacheDirty) return;
    _intCache.FillFrom(intData);
    _longCache.FillFrom(longData);
    _floatCache.FillFrom(floatData);
    _stringCache.FillFrom(stringData);
    _isCacheDirty = false;
}

int32_t SavesYG::LoadInt(std::string_view key) const {
    InitializeCache();
    const int32_t* v = _intCache.Find(key);
    return v ? *v : 0;
}

float SavesYG::LoadFloat(std::string_view key) const {
    InitializeCache();
    const float* v = _floatCache.Find(key);
    return v ? *v : 0.0f;
}

std::string SavesYG::LoadString(std::string_view key) const {
    InitializeCache();
    const std::string* v = _stringCache.Find(key);
    return v ? *v : std::string();
}

void SavesYG::SaveInt(std::string_view key, int32_t value) {
    InitializeCache();
    _intCache.Set(key, value);
    _intCache.CopyTo(intData);
}

void SavesYG::SaveFloat(std::string_view key, float value) {
    InitializeCache();
    _floatCache.Set(key, value);
    _floatCache.CopyTo(floatData);
}

void SavesYG::SaveString(std::string_view key, std::string_view value) {
    InitializeCache();
    _stringCache.Set(key, std::string(value));
    _stringCache.CopyTo(stringData);
}

}  // namespace YG
