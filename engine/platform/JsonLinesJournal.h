// The journal of a local phone-service stand-in: every record it received, each stamped with the
// real time, kept in memory and appended as one JSON line to its file (when it has one). A file
// that cannot be written is reported once; the journal in memory goes on.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/Json.h"

namespace engine {

class JsonLinesJournal {
public:
    // `owner` names the stand-in in the warning line ("AnalyticsSdk").
    explicit JsonLinesJournal(std::string owner) : owner_(std::move(owner)) {}

    void SetFile(std::filesystem::path file) { file_ = std::move(file); }
    const std::filesystem::path& file() const noexcept { return file_; }

    // Adds {"time": timeSeconds} followed by the members of `record`.
    void Add(double timeSeconds, const json::Json& record);
    const std::vector<json::Json>& records() const noexcept { return records_; }

private:
    std::string owner_;
    std::filesystem::path file_;
    std::vector<json::Json> records_;
    bool writeFailed_ = false;
};

}  // namespace engine
