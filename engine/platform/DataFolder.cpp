/*
 * Works out where the user's saved data goes and makes sure that folder exists and can be written.
 * With no path given, Prepare falls back on the process variables; it then checks, creates and
 * tests the folder in that order, and the first step to fail ends it with a text.
 */
#include "engine/platform/DataFolder.h"

#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

fs::path DataFolder::DefaultPath(std::string_view xdgDataHome, std::string_view home) {
    fs::path xdg(xdgDataHome);
    // A relative value is passed over for HOME: "data" with HOME "/home/u" gives
    // /home/u/.local/share/zumbrel.
    if (!xdgDataHome.empty() && xdg.is_absolute()) return xdg / "zumbrel";
    if (!home.empty()) return fs::path(home) / ".local" / "share" / "zumbrel";
    return {};
}

fs::path DataFolder::DefaultPathFromProcess() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    return DefaultPath(xdg ? xdg : "", home ? home : "");
}

std::optional<DataFolder> DataFolder::Prepare(const fs::path& path, std::string* error) {
    auto fail = [&](std::string message) -> std::optional<DataFolder> {
        if (error) *error = std::move(message);
        return std::nullopt;
    };
    fs::path folder = path.empty() ? DefaultPathFromProcess() : path;
    if (folder.empty()) return fail("cannot find the user's data folder: neither XDG_DATA_HOME nor HOME is set");

    std::error_code ec;
    if (fs::exists(folder, ec) && !fs::is_directory(folder, ec))
        return fail("the data folder " + folder.string() + " is a file, not a folder");
    fs::create_directories(folder, ec);
    if (ec) return fail("cannot create the data folder " + folder.string() + ": " + ec.message());
    // create_directories also succeeds on an existing folder with no write permission, so that
    // needs its own test.
    if (::access(folder.c_str(), W_OK | X_OK) != 0)
        return fail("the data folder " + folder.string() + " is not writable");
    return DataFolder(std::move(folder));
}

}  // namespace engine
