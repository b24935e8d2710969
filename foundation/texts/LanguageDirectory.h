// One player text in the game's three languages. Scenes and data assets hold these triples (the
// text catalogues under data/texts fill them); a few are built in code at run time.
#pragma once

#include <string>
#include <utility>

namespace foundation {

struct LanguageDirectory {
    std::string ru;  // Russian
    std::string en;  // English; also what every language other than Russian and Turkish reads
    std::string tr;  // Turkish

    LanguageDirectory() = default;
    LanguageDirectory(std::string ruText, std::string enText, std::string trText)
        : ru(std::move(ruText)), en(std::move(enText)), tr(std::move(trText)) {}

    bool operator==(const LanguageDirectory&) const = default;
};

}  // namespace foundation
