/*
 * Checks how the default data path is chosen and how the folder is prepared on disk, working in
 * temporary folders.
 */
#include "engine/platform/DataFolder.h"

#include <gtest/gtest.h>

#include "tests/support/TempFolder.h"

namespace {

using engine::DataFolder;
using testing_support::TempFolder;

TEST(DataFolderTest, DefaultIsUnderXdgDataHomeOrHome) {
    EXPECT_EQ(DataFolder::DefaultPath("/data/user", "/home/ann"), "/data/user/zumbrel");
    EXPECT_EQ(DataFolder::DefaultPath("", "/home/ann"), "/home/ann/.local/share/zumbrel");
    // A relative XDG_DATA_HOME is not honoured.
    EXPECT_EQ(DataFolder::DefaultPath("relative/dir", "/home/ann"), "/home/ann/.local/share/zumbrel");
    // With neither base given the result is empty, not a path starting at the root.
    EXPECT_EQ(DataFolder::DefaultPath("", ""), "");
}

TEST(DataFolderTest, PrepareCreatesAMissingFolderAndKeepsAnExistingOne) {
    TempFolder temp;
    const auto nested = temp.path() / "a" / "b" / "zumbrel";
    std::string error;
    std::optional<DataFolder> folder = DataFolder::Prepare(nested, &error);
    ASSERT_TRUE(folder) << error;
    EXPECT_TRUE(std::filesystem::is_directory(nested));
    EXPECT_EQ(folder->File("prefs.sqlite3"), nested / "prefs.sqlite3");

    testing_support::WriteFileBytes(nested / "keep.txt", "kept");
    // Preparing the same folder again has to succeed and leave its files alone.
    ASSERT_TRUE(DataFolder::Prepare(nested, &error)) << error;
    EXPECT_EQ(testing_support::ReadFileBytes(nested / "keep.txt"), "kept");
}

TEST(DataFolderTest, AFileInTheWayIsAClearError) {
    TempFolder temp;
    const auto file = temp.path() / "taken";
    testing_support::WriteFileBytes(file, "not a folder");
    // The path can be blocked by being a file itself or by having a file as its parent. In both
    // cases the error names the requested path, and the file keeps its content.
    for (const auto& path : {file, file / "below"}) {
        SCOPED_TRACE(path.string());
        std::string error;
        EXPECT_FALSE(DataFolder::Prepare(path, &error));
        EXPECT_NE(error.find(path.string()), std::string::npos) << error;
    }
    EXPECT_EQ(testing_support::ReadFileBytes(file), "not a folder");
}

}  // namespace
