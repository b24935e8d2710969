// The store of a run that could open no preferences file at all (a folder that may not be written,
// no device): values read as missing and every write fails, so each save reports that nothing
// reached the device instead of claiming success.
#pragma once

#include <string>

#include "engine/platform/MemoryPreferencesStore.h"

namespace engine {

class UnavailablePreferencesStore final : public MemoryPreferencesStore {
public:
    // `reason`: why no file could be opened (shown by callers that report it).
    explicit UnavailablePreferencesStore(std::string reason) : reason_(std::move(reason)) {}

    bool SetString(std::string_view, std::string_view) override { return false; }
    bool SetInt(std::string_view, int64_t) override { return false; }
    bool SetFloat(std::string_view, float) override { return false; }
    bool DeleteKey(std::string_view) override { return false; }
    bool DeleteAll() override { return false; }
    bool Save() override { return false; }

    const std::string& reason() const noexcept { return reason_; }

private:
    std::string reason_;
};

}  // namespace engine
