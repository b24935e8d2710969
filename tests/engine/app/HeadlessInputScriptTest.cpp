/*
 * Runs the program on input scripts written to a folder named after the process id, and judges it
 * by exit code and log: a script with bad lines must end with code 2 and name each of them, a good
 * one with code 0.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "tests/support/ProgramRun.h"

using testing_support::RunProgram;

TEST(HeadlessInputScriptTest, ProgramRefusesABadScriptWithEveryMessage) {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("zumbrel-input-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    std::filesystem::path script = dir / "bad.txt";
    std::ofstream(script) << "0 key down Space\nabc key up Space\n2 key down Spac\n1 quit\n";

    testing_support::ProgramRun r = RunProgram("--headless --scene 0 --seconds 1 --input \"" + script.string() + "\"", dir);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.log.find("line 2: expected a time in seconds, got 'abc'"), std::string::npos) << r.log;
    EXPECT_NE(r.log.find("line 3: unknown key 'Spac'"), std::string::npos) << r.log;
    EXPECT_NE(r.log.find("line 4: time goes backwards"), std::string::npos) << r.log;
    EXPECT_NE(r.log.find("zumbrel: " + script.string() + ": line 2:"), std::string::npos) << r.log;

    std::ofstream(script, std::ios::trunc) << "0 key down Space\n0.5 quit\n";
    r = RunProgram("--headless --scene 0 --seconds 1 --input \"" + script.string() + "\"", dir);
    EXPECT_EQ(r.exitCode, 0) << r.log;
    std::filesystem::remove_all(dir);
}
