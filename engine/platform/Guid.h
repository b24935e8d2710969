// Guid: random 128-bit identifiers as 36-character lowercase text in the 8-4-4-4-12 form
// ("3f2b8c1e-9a4d-4e6f-8b21-0c7d5e9f1a23", version 4). They come from the system's entropy, not
// from the world's seeded random numbers, so two runs with one seed never hand out the same id.
#pragma once

#include <string>
#include <string_view>

namespace engine {

class Guid {
public:
    static std::string NewGuid();
    // 36 characters, lowercase hexadecimal digits with hyphens at 8, 13, 18 and 23.
    static bool IsWellFormed(std::string_view text);
};

}  // namespace engine
