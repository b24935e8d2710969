#include "tests/support/ProgramRun.h"

#include <sys/wait.h>

#include <cstdlib>

#include "tests/support/TempFolder.h"

namespace testing_support {

ProgramRun RunProgram(const std::string& args, const std::filesystem::path& folder) {
    const std::filesystem::path errFile = folder / "stderr.txt";
    const std::string command =
        std::string("\"") + ZUMBREL_BINARY + "\" " + args + " >/dev/null 2>\"" + errFile.string() + "\"";
    const int status = std::system(command.c_str());
    ProgramRun run;
    if (status != -1 && WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    run.log = ReadFileBytes(errFile);
    return run;
}

}  // namespace testing_support
