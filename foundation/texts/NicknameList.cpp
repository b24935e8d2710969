/*
 * Reads a name list from disk and splits it into trimmed names, one per line. ReadResource returns
 * the raw bytes and Parse does the cleaning; blank lines are dropped, while duplicates and the
 * order stay.
 */
#include "foundation/texts/NicknameList.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace foundation {
namespace {

// Includes '\r', so files with Windows line ends give clean names.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

// The first `count` code points of a UTF-8 text (a broken sequence counts byte by byte).
std::string_view FirstCodePoints(std::string_view text, size_t count) {
    size_t i = 0;
    for (size_t n = 0; i < text.size() && n < count; ++n) {
        unsigned char lead = static_cast<unsigned char>(text[i]);
        // The lead byte gives the length: 0xD0 shifted right by 5 is 0x6, so a Cyrillic letter
        // takes 2 bytes.
        size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
        i += length;
    }
    // A sequence broken off at the end can push `i` past the text, hence the min.
    return text.substr(0, std::min(i, text.size()));
}

}  // namespace

std::vector<std::string> NicknameList::Parse(std::string_view text) {
    // A byte-order mark some editors write is not part of the first name.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    std::vector<std::string> names;
    while (!text.empty()) {
        size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        while (!line.empty() && IsBlank(line.front())) line.remove_prefix(1);
        while (!line.empty() && IsBlank(line.back())) line.remove_suffix(1);
        if (line.empty()) continue;
        // The cut may land just after a space between two words, so the end is trimmed again.
        std::string_view cut = FirstCodePoints(line, MAX_NICKNAME_LENGTH);
        while (!cut.empty() && IsBlank(cut.back())) cut.remove_suffix(1);
        names.emplace_back(cut);
    }
    return names;
}

std::optional<std::string> NicknameList::ReadResource(std::string_view name, const std::filesystem::path& dataDirectory) {
    std::ifstream file(dataDirectory / (std::string(name) + ".txt"), std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    if (file.bad()) return std::nullopt;
    // An empty file gives an empty text, not nullopt.
    return text.str();
}

}  // namespace foundation
