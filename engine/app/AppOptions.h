// Options of the zumbrel program, shared by the headless and desktop runners.
#pragma once

#include <cstdint>
#include <string>

namespace engine {

struct AppOptions {
    bool headless = false;
    int scene = 0;               // build index to start
    bool bareScene = false;      // --bare-scene: build it alone, without the boot scene's services
    double seconds = 0;          // game seconds to run; 0 on the desktop: until closed
    std::string inputScript;     // timed input events (headless)
    std::string recordScript;    // --record: where the run's input is written as a script
    std::string dataDir;         // preferences and analytics log; default: the user's data folder
    std::string language;        // "ru", "en", "tr"; default: the system locale
    uint64_t seed = 0;           // 0: seeded from the clock
    std::string screenshot;      // desktop: PNG of the last frame
    std::string ads = "fill";    // answers of the local ad network: fill, fail, timeout, no-consent
    std::string deviceFile;      // JSON of the local phone services' answers (--device)
    bool frameStats = false;     // desktop: print per-frame update and drawing times at the end
};

}  // namespace engine
