/*
 * Installs the program's services into a world from a set of options and checks what the world
 * then hands out. Each test works in its own temporary folder and covers one outcome: a normal
 * install, a damaged preferences file that is replaced, and a data folder that cannot be used.
 * Services are looked up by type after the install call has reported success or failure.
 */
#include "engine/app/AppServices.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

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
    // The test does not create this subfolder, so the install has to cope with a path that is not
    // there yet.
    options.dataDir = (temp.path() / "data").string();
    options.language = "tr";
    options.seed = 42;
    // Declared after temp, so the world is destroyed before the folder object its services point
    // into.
    engine::World world;
    std::string error;
    ASSERT_TRUE(engine::InstallAppServices(world, options, &error)) << error;

    ASSERT_TRUE(world.GetService<engine::DataFolder>());
    EXPECT_EQ(world.GetService<engine::DataFolder>()->path(), temp.path() / "data");
    // The store is registered under its interface; the cast checks which implementation was
    // installed and gives access to its path.
    auto* prefs = dynamic_cast<engine::SqlitePreferencesStore*>(world.GetService<engine::PreferencesStore>());
    ASSERT_TRUE(prefs);
    EXPECT_EQ(prefs->path(), (temp.path() / "data" / "prefs.sqlite3").string());
    ASSERT_TRUE(world.GetService<engine::Clock>());
    EXPECT_EQ(world.GetService<engine::Clock>()->UtcNow().kind, engine::DateTimeKind::Utc);
    ASSERT_TRUE(world.GetService<engine::DeviceLanguage>());
    EXPECT_EQ(world.GetService<engine::DeviceLanguage>()->code(), "tr");

    // A second generator with the same seed must give the same first number, which also means that
    // installing has not drawn from the world's generator.
    engine::Random expected(42);
    ASSERT_TRUE(world.GetService<engine::Random>());
    EXPECT_EQ(world.GetService<engine::Random>()->Range(0, 1'000'000), expected.Range(0, 1'000'000));
}

// A damaged file is someone's progress: it is kept aside under a new name and the run saves into a
// fresh file in its place, so nothing is lost and nothing is claimed that the device did not take.
TEST(AppServicesTest, ADamagedPreferencesFileIsKeptAsideAndAFreshFileTakesItsPlace) {
    TempFolder temp;
    const std::string prefsPath = temp.File("prefs.sqlite3");
    testing_support::WriteFileBytes(prefsPath, "this is not a database, but it is someone's file");
    engine::AppOptions options;
    options.dataDir = temp.path().string();
    engine::World world;
    // Must exist before the install call, since the error about the damaged file is logged during
    // it.
    LogSink log;
    std::string error;
    ASSERT_TRUE(engine::InstallAppServices(world, options, &error)) << error;

    auto* prefs = dynamic_cast<engine::SqlitePreferencesStore*>(world.GetService<engine::PreferencesStore>());
    ASSERT_TRUE(prefs);
    EXPECT_EQ(prefs->path(), prefsPath);
    EXPECT_TRUE(prefs->SetInt("coins", 5));
    // Reading through a second store on the same path shows that the value reached the file and
    // not just the first store's memory.
    EXPECT_EQ(engine::SqlitePreferencesStore::Open(prefsPath)->GetInt("coins"), 5);

    // The end of the new name is not fixed, so the folder is searched by prefix. Exactly one match
    // with the original bytes shows the file was moved aside once and left unaltered.
    std::vector<std::filesystem::path> aside;
    for (const auto& entry : std::filesystem::directory_iterator(temp.path()))
        if (entry.path().filename().string().starts_with("prefs.sqlite3.damaged-")) aside.push_back(entry.path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(testing_support::ReadFileBytes(aside[0]), "this is not a database, but it is someone's file");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "The preferences file " + prefsPath + " is damaged: it is kept as " +
                                                          aside[0].string()))
        << log.Dump();
}

TEST(AppServicesTest, AnUnusableDataFolderIsReportedAndInstallsNothing) {
    TempFolder temp;
    // A regular file stands where the folder should be, so the path exists but cannot hold the
    // preferences file.
    testing_support::WriteFileBytes(temp.path() / "file", "x");
    engine::AppOptions options;
    options.dataDir = (temp.path() / "file").string();
    engine::World world;
    std::string error;
    EXPECT_FALSE(engine::InstallAppServices(world, options, &error));
    // The message has to name the path, so that the user can tell which setting failed.
    EXPECT_NE(error.find(options.dataDir), std::string::npos) << error;
    EXPECT_FALSE(world.GetService<engine::PreferencesStore>());
    EXPECT_FALSE(world.GetService<engine::Random>());
}

}  // namespace
