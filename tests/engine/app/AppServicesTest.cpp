#include "engine/app/AppServices.h"

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/DeviceLanguage.h"
#include "engine/platform/SqlitePreferencesStore.h"
#include "tests/support/LogSink.h"
#include "tests/support/TempFolder.h"

namespace {

using testing_support::LogSink;
using testing_support::TempFolder;

TEST(AppServicesTest, InstallsTheProgramsServicesFromItsOptions) {
    TempFolder temp;
    engine::AppOptions options;
    options.dataDir = (temp.path() / "data").string();
    options.language = "tr";
    options.seed = 42;
    engine::World world;
    std::string error;
    ASSERT_TRUE(engine::InstallAppServices(world, options, &error)) << error;

    ASSERT_TRUE(world.GetService<engine::DataFolder>());
    EXPECT_EQ(world.GetService<engine::DataFolder>()->path(), temp.path() / "data");
    auto* prefs = dynamic_cast<engine::SqlitePreferencesStore*>(world.GetService<engine::PreferencesStore>());
    ASSERT_TRUE(prefs);
    EXPECT_EQ(prefs->path(), (temp.path() / "data" / "prefs.sqlite3").string());
    ASSERT_TRUE(world.GetService<engine::Clock>());
    EXPECT_EQ(world.GetService<engine::Clock>()->UtcNow().kind, engine::DateTimeKind::Utc);
    ASSERT_TRUE(world.GetService<engine::DeviceLanguage>());
    EXPECT_EQ(world.GetService<engine::DeviceLanguage>()->code(), "tr");

    engine::Random expected(42);
    ASSERT_TRUE(world.GetService<engine::Random>());
    EXPECT_EQ(world.GetService<engine::Random>()->Range(0, 1'000'000), expected.Range(0, 1'000'000));
}

TEST(AppServicesTest, AnUnreadablePreferencesFileFallsBackToMemoryAndIsKept) {
    TempFolder temp;
    const std::string prefsPath = temp.File("prefs.sqlite3");
    testing_support::WriteFileBytes(prefsPath, "this is not a database, but it is someone's file");
    engine::AppOptions options;
    options.dataDir = temp.path().string();
    engine::World world;
    LogSink log;
    std::string error;
    ASSERT_TRUE(engine::InstallAppServices(world, options, &error)) << error;

    engine::PreferencesStore* prefs = world.GetService<engine::PreferencesStore>();
    ASSERT_TRUE(prefs);
    EXPECT_FALSE(dynamic_cast<engine::SqlitePreferencesStore*>(prefs));
    EXPECT_TRUE(prefs->SetInt("coins", 5));
    EXPECT_EQ(prefs->GetInt("coins"), 5);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, prefsPath)) << log.Dump();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "kept in memory")) << log.Dump();
    EXPECT_EQ(testing_support::ReadFileBytes(prefsPath), "this is not a database, but it is someone's file");
}

TEST(AppServicesTest, AnUnusableDataFolderIsReportedAndInstallsNothing) {
    TempFolder temp;
    testing_support::WriteFileBytes(temp.path() / "file", "x");
    engine::AppOptions options;
    options.dataDir = (temp.path() / "file").string();
    engine::World world;
    std::string error;
    EXPECT_FALSE(engine::InstallAppServices(world, options, &error));
    EXPECT_NE(error.find(options.dataDir), std::string::npos) << error;
    EXPECT_FALSE(world.GetService<engine::PreferencesStore>());
    EXPECT_FALSE(world.GetService<engine::Random>());
}

}  // namespace
