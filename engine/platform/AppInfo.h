// What the program says about itself to outside services: the game's version, the engine
// layer's version and the platform it runs on.
#pragma once

#include <string_view>

namespace engine {

inline constexpr std::string_view kAppVersion = "1.0.0";
inline constexpr std::string_view kEngineVersion = "1.0.0";

// "Android", "Linux", "Windows" or "macOS"; "Unknown" elsewhere.
constexpr std::string_view PlatformName() {
#if defined(__ANDROID__)
    return "Android";
#elif defined(__linux__)
    return "Linux";
#elif defined(_WIN32)
    return "Windows";
#elif defined(__APPLE__)
    return "macOS";
#else
    return "Unknown";
#endif
}

}  // namespace engine
