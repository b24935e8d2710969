// The bots' nicknames: the text resource "names" (data/names.txt), one nickname per line.
// Lines are trimmed of surrounding blanks and carriage returns (files written with Windows line
// ends read the same), empty lines are skipped, and names longer than MAX_NICKNAME_LENGTH
// characters are cut, so every label stays readable.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace foundation {

class NicknameList {
public:
    // The resource the registry reads.
    static constexpr const char* kResourceName = "names";
    // Longest nickname shown, in characters (UTF-8 code points).
    static constexpr size_t MAX_NICKNAME_LENGTH = 24;
    // What a bot is called when the list is empty.
    static constexpr const char* FALLBACK_NICKNAME = "Bot";

    // The nicknames of a resource's text, in file order.
    static std::vector<std::string> Parse(std::string_view text);
    // The text of resource `name` (<dataDirectory>/<name>.txt), or none when it cannot be read.
    static std::optional<std::string> ReadResource(std::string_view name, const std::filesystem::path& dataDirectory);
};

}  // namespace foundation
