// A catalogue of player texts read from a JSON file of the data folder: an object whose members
// are text keys, each holding its triple {"ru": ..., "en": ..., "tr": ...}. Scenes fill the
// LanguageDirectory fields of their components from catalogues.
//
// Bad data never stops the game: a missing or broken file logs an error naming the file and gives
// an empty catalogue, and a key that is not there reads as the key itself in every language, so
// the screen shows which text is missing.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "foundation/texts/LanguageDirectory.h"

namespace foundation {

class TextCatalog {
public:
    TextCatalog() = default;

    // Reads a catalogue file. A missing entry language is filled from the English text (with a
    // warning); an entry that is not a triple is left out (with an error).
    static TextCatalog Load(const std::filesystem::path& file);
    // Reads the catalogue resource `name` ("texts/captions_zumbrel" is
    // <dataDirectory>/texts/captions_zumbrel.json).
    static TextCatalog LoadResource(std::string_view name,
                                    const std::filesystem::path& dataDirectory = DefaultDataDirectory());
    // The game's data folder (data/ of the source tree).
    static std::filesystem::path DefaultDataDirectory();

    // The triple under `key`; a key that is not there gives the key in all three languages and a
    // warning naming the key and the file.
    LanguageDirectory Get(std::string_view key) const;
    // The triple under `key`, or nullptr.
    const LanguageDirectory* Find(std::string_view key) const;

    // The file could be read and parsed (its entries may still have been partly wrong).
    bool loaded() const noexcept { return loaded_; }
    const std::filesystem::path& file() const noexcept { return file_; }
    size_t size() const noexcept { return texts_.size(); }

private:
    std::map<std::string, LanguageDirectory, std::less<>> texts_;
    std::filesystem::path file_;
    bool loaded_ = false;
};

}  // namespace foundation
