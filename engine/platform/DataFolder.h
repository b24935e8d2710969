// The folder of the user's saved data (preferences file, analytics log): --data-dir when given,
// else $XDG_DATA_HOME/zumbrel or ~/.local/share/zumbrel. World service once the program runs.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class DataFolder {
public:
    explicit DataFolder(std::filesystem::path path) : path_(std::move(path)) {}

    const std::filesystem::path& path() const noexcept { return path_; }
    // A file inside the folder.
    std::filesystem::path File(std::string_view name) const { return path_ / name; }

    // The default folder from XDG_DATA_HOME (used only when absolute) or HOME; empty when neither
    // gives one.
    static std::filesystem::path DefaultPath(std::string_view xdgDataHome, std::string_view home);
    // DefaultPath from this process's variables.
    static std::filesystem::path DefaultPathFromProcess();

    // The folder at `path` (the chosen --data-dir, or empty for the default), created with its
    // parents when missing. nullopt and `error` filled when there is no default, or the folder
    // cannot be created or is not a writable folder.
    static std::optional<DataFolder> Prepare(const std::filesystem::path& path, std::string* error = nullptr);

private:
    std::filesystem::path path_;
};

}  // namespace engine
