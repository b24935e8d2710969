// Shared pieces of the save-path tests: a test world with the facade started, and reading back
// what reached the device.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/platform/Json.h"
#include "engine/platform/PreferencesStore.h"
#include "foundation/save/SaveJsonReader.h"
#include "foundation/save/SavesYG.h"
#include "foundation/save/YG2.h"
#include "tests/support/TestWorld.h"

namespace save_test {

inline constexpr const char* kSaveKey = "YG2_SavesData";
inline constexpr const char* kUnreadableKey = "YG2_SavesData_unreadable";

class SavePathTest : public ::testing::Test {
protected:
    void SetUp() override { YG::YG2::StartUp(tw.world()); }

    // The record on the device (the world's preferences store), or none when nothing readable is
    // stored.
    std::optional<YG::SavesYG> Stored() {
        const engine::PreferencesStore* store = tw->GetService<engine::PreferencesStore>();
        if (!store->HasKey(kSaveKey)) return std::nullopt;
        auto json = engine::json::Parse(store->GetString(kSaveKey));
        YG::SavesYG out;
        YG::SaveReadReport report;
        if (!json || !YG::SaveJsonReader::Read(*json, out, report)) return std::nullopt;
        return out;
    }
    int StoredId() {
        auto s = Stored();
        return s ? s->idSave : -1;
    }

    testing_support::TestWorld tw;
};

}  // namespace save_test
