#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace {

// Runs the built program and returns its exit code and its stderr.
struct RunResult {
    int exitCode = -1;
    std::string err;
};

RunResult RunProgram(const std::string& args, const std::filesystem::path& dir) {
    std::filesystem::path errFile = dir / "stderr.txt";
    std::string command = std::string("\"") + ZUMBREL_BINARY + "\" " + args + " >/dev/null 2>\"" + errFile.string() + "\"";
    int status = std::system(command.c_str());
    RunResult r;
    if (status != -1 && WIFEXITED(status)) r.exitCode = WEXITSTATUS(status);
    std::ifstream in(errFile);
    r.err.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return r;
}

}  // namespace

TEST(HeadlessInputScriptTest, ProgramRefusesABadScriptWithEveryMessage) {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("zumbrel-input-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    std::filesystem::path script = dir / "bad.txt";
    std::ofstream(script) << "0 key down Space\nabc key up Space\n2 key down Spac\n1 quit\n";

    RunResult r = RunProgram("--headless --scene 0 --seconds 1 --input \"" + script.string() + "\"", dir);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("line 2: expected a time in seconds, got 'abc'"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("line 3: unknown key 'Spac'"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("line 4: time goes backwards"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("zumbrel: " + script.string() + ": line 2:"), std::string::npos) << r.err;

    std::ofstream(script, std::ios::trunc) << "0 key down Space\n0.5 quit\n";
    r = RunProgram("--headless --scene 0 --seconds 1 --input \"" + script.string() + "\"", dir);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    std::filesystem::remove_all(dir);
}
