#include "engine/app/desktop/DesktopRunner.h"

#include <cstdio>

namespace engine {

int RunDesktop(World&, const DesktopOptions&) {
    std::fprintf(stderr, "zumbrel: the desktop window is not built yet; run with --headless\n");
    return 2;
}

}  // namespace engine
