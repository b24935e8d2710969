// The singing world's catalogue from its folder: the game's four files load whole, and a file
// that is missing, broken or of the wrong shape leaves only its own part empty, with an error
// naming it.
#include <gtest/gtest.h>

#include "singing_mode/kit/SingingCatalog.h"
#include "tests/support/LogSink.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::LogLevel;
using singing::SingingCatalog;

TEST(SingingCatalogTest, TheGamesFilesLoadWithoutAnError) {
    testing_support::LogSink log;
    const SingingCatalog c = SingingCatalog::Load();
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.Dump();
    EXPECT_FALSE(c.creatures.empty());
    EXPECT_FALSE(c.eggs.empty());
    EXPECT_FALSE(c.ownBelt.config->items.empty());
    EXPECT_FALSE(c.styles.empty());
}

TEST(SingingCatalogTest, AMissingBrokenOrMisshapenFileLeavesOnlyItsPartEmpty) {
    testing_support::TempFolder folder;
    testing_support::WriteFileBytes(folder.path() / "creatures.json",
                                    R"({"creatures": [{"id": 1, "name": "Hum", "income": 2, "price": 10}]})");
    testing_support::WriteFileBytes(folder.path() / "eggs.json", R"({"eggs": [)");
    testing_support::WriteFileBytes(folder.path() / "styles.json", R"(["not", "an", "object"])");
    testing_support::LogSink log;
    const SingingCatalog c = SingingCatalog::Load(folder.path());
    ASSERT_EQ(c.creatures.size(), 1u);
    EXPECT_EQ(c.creatures[0]->itemName, "Hum");
    EXPECT_TRUE(c.eggs.empty());
    EXPECT_TRUE(c.styles.empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, folder.File("eggs.json") + " does not parse"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Cannot read " + folder.File("spawners.json")));
    EXPECT_TRUE(log.Contains(LogLevel::Error, folder.File("styles.json") + " is not a JSON object"));
}

}  // namespace
