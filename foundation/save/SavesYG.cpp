/*
 * Serves the key/value store from lookup tables and carries each write through to the stored
 * lists. Every load or save first runs InitializeCache, which fills the tables from the lists
 * while the dirty flag is set. From then on the tables lead and SetAndMirror repeats a change in
 * the matching list, so a list edited directly after that first use would go unseen.
 */
#include "foundation/save/SavesYG.h"

namespace YG {

// ---- Cache ----------------------------------------------------------------------------------------

template <class T>
void SavesYG::Cache<T>::Clear() {
    entries.clear();
    index.clear();
}

// The index holds positions, not pointers. They stay right because entries are only appended or
// cleared as a whole, never removed or reordered one by one.
template <class T>
size_t SavesYG::Cache<T>::Set(std::string_view key, T value) {
    auto it = index.find(std::string(key));
    if (it != index.end()) {
        entries[it->second].second = std::move(value);
        return it->second;
    }
    // The size is read before the append, so it is the position the new entry is about to take.
    index.emplace(std::string(key), entries.size());
    entries.emplace_back(std::string(key), std::move(value));
    return entries.size() - 1;
}

template <class T>
void SavesYG::Cache<T>::SetAndMirror(std::string_view key, T value, std::vector<SaveItem<T>>& list) {
    size_t before = entries.size();
    size_t at = Set(key, std::move(value));
    // The list mirrors the table entry for entry once it was rebuilt from it; then one entry
    // changes in place (or joins at the end) instead of the whole list being rebuilt.
    bool added = at == before;
    // A stored list with keys a, b, a fills two entries. Saving b then finds three list items
    // against two entries, so the list is rebuilt as a, b; the next save of b changes only
    // list[1].
    bool mirrored = added ? list.size() == before : list.size() == entries.size() && list[at].key == entries[at].first;
    if (!mirrored) {
        CopyTo(list);
        return;
    }
    if (added)
        list.push_back(SaveItem<T>{entries[at].first, entries[at].second});
    else
        list[at].value = entries[at].second;
}

template <class T>
const T* SavesYG::Cache<T>::Find(std::string_view key) const {
    auto it = index.find(std::string(key));
    // The pointer leads into the entries vector, so a later Set or Clear can invalidate it; the
    // Load methods copy the value at once.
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
    // The flag is part of the record, so assigning a fresh SavesYG brings it back set and the next
    // use reads the new lists.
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
    _intCache.SetAndMirror(key, value, intData);
}

void SavesYG::SaveFloat(std::string_view key, float value) {
    InitializeCache();
    _floatCache.SetAndMirror(key, value, floatData);
}

void SavesYG::SaveString(std::string_view key, std::string_view value) {
    InitializeCache();
    _stringCache.SetAndMirror(key, std::string(value), stringData);
}

}  // namespace YG
