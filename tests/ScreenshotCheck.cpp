// Checks a screenshot of the desktop program: it must not be one flat colour, the lower half must
// show the green ground of the 3D view, and the scene label of the screen interface must show as
// light text in the top-left corner. Usage: screenshot_check FILE.png; exit 0 when all hold.
#include <stb_image.h>

#include <algorithm>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: screenshot_check FILE.png\n");
        return 2;
    }
    int w = 0, h = 0, n = 0;
    unsigned char* px = stbi_load(argv[1], &w, &h, &n, 3);
    if (!px) {
        std::fprintf(stderr, "screenshot_check: cannot read %s: %s\n", argv[1], stbi_failure_reason());
        return 1;
    }
    auto at = [&](int x, int y) { return px + (size_t(y) * size_t(w) + size_t(x)) * 3; };
    bool ok = true;

    int lo = 255, hi = 0;
    for (int i = 0; i < w * h * 3; ++i) {
        lo = std::min(lo, int(px[i]));
        hi = std::max(hi, int(px[i]));
    }
    if (hi - lo < 40) {
        std::fprintf(stderr, "screenshot_check: the picture is one flat colour\n");
        ok = false;
    }

    long ground = 0, lower = 0;
    for (int y = h / 2; y < h; ++y)
        for (int x = 0; x < w; ++x, ++lower) {
            const unsigned char* p = at(x, y);
            if (p[1] > p[0] + 20 && p[1] > p[2] + 20) ++ground;
        }
    if (ground * 3 < lower) {
        std::fprintf(stderr, "screenshot_check: the 3D ground is missing (%ld of %ld lower pixels green)\n", ground, lower);
        ok = false;
    }

    int label = 0;
    for (int y = 8; y < std::min(h, 28); ++y)
        for (int x = 8; x < std::min(w, 140); ++x) {
            const unsigned char* p = at(x, y);
            if (p[0] > 220 && p[1] > 220 && p[2] > 220) ++label;
        }
    if (label < 15) {
        std::fprintf(stderr, "screenshot_check: the screen interface's label is missing (%d light pixels)\n", label);
        ok = false;
    }
    stbi_image_free(px);
    if (ok) std::printf("screenshot_check: %dx%d, ground %ld/%ld, label pixels %d\n", w, h, ground, lower, label);
    return ok ? 0 : 1;
}
