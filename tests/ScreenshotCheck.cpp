// Checks a screenshot of the desktop program: it must not be one flat colour, the lower half must
// show the green ground of the 3D view, and the scene label of the screen interface must show as
// light text in the top-left corner. With --zumbrel (a 1280 x 720 shot of the Zumbrel mode's
// start) it also checks what a new player must read at a glance: the player in the middle is a
// figure of several coloured parts, not one capsule; creatures of several colours stand ahead;
// and the wallet's rows show the coin, the diamond and the cup beside their numbers.
// With --competition (a 1280 x 720 shot of the steal competition) it checks that the race's
// countdown, its top three and the unlock track's next creature are on screen.
// With --course (a 1280 x 720 shot of a vehicle course at 2 s) the ground is the course's grey track
// over the water instead of grass, and it checks the run timer "00:00" and the progress text at the
// top, the checkpoints' red flags ahead and the rider on the bicycle in the middle.
// With --upgrade-preview (a 1280 x 720 shot of the killer lobby's upgrade screen, a weapon
// selected) the ground check gives way to the screen's weapon picture: the selected weapon, drawn
// by its own camera, shows in the picture's box over the panel. With --disguise HUE (degrees, a
// 1280 x 720 shot of a hide-and-seek hider on the sand of a hiding area, in place of the ground
// check) the player in the middle of the screen is a prop of that hue. With --hub-fire (a 1280 x 720
// shot of the hub's test ground: the player burning beside a standing bot) it checks the player's
// health bar with its red fill and the fire icon beside it, flames over the player, the bot's name
// label, the quick slot with the bare hands and the names on the two attack buttons.
// Usage: screenshot_check [--zumbrel | --competition | --course | --upgrade-preview | --hub | --hub-fire |
// --disguise HUE] FILE.png; exit 0 when all hold.
#include <stb_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>

namespace {

// Boxes of a 1280 x 720 shot (x0, y0, x1, y1; rows from the top): the killer lobby's weapon picture
// on its upgrade screen, and where the hub camera shows the player.
constexpr int kPreviewBox[4] = {367, 340, 593, 567};
constexpr int kPlayerBox[4] = {560, 300, 720, 540};

struct Pixel {
    int r, g, b;
};

// Hue in degrees and saturation 0..1 of a pixel.
void HueOf(const Pixel& p, float& hue, float& saturation) {
    int hi = std::max({p.r, p.g, p.b}), lo = std::min({p.r, p.g, p.b});
    saturation = hi > 0 ? float(hi - lo) / float(hi) : 0;
    hue = 0;
    if (hi == lo) return;
    float d = float(hi - lo);
    if (hi == p.r)
        hue = 60 * std::fmod((float(p.g - p.b) / d) + 6, 6.0f);
    else if (hi == p.g)
        hue = 60 * (float(p.b - p.r) / d + 2);
    else
        hue = 60 * (float(p.r - p.g) / d + 4);
}

// Hue buckets of 30 degrees holding at least `least` saturated pixels of the box, sky and
// ground hues left out when `skipScenery`.
int HueBuckets(const auto& at, int x0, int y0, int x1, int y1, int least, bool skipScenery) {
    int count[12] = {};
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const unsigned char* p = at(x, y);
            float hue = 0, sat = 0;
            HueOf({p[0], p[1], p[2]}, hue, sat);
            if (sat < 0.35f || std::max({p[0], p[1], p[2]}) < 60) continue;
            int bucket = int(hue / 30) % 12;
            if (skipScenery && (bucket == 3 || bucket == 7)) continue;  // the ground's green, the sky's blue
            ++count[bucket];
        }
    int buckets = 0;
    for (int c : count) buckets += c >= least;
    return buckets;
}

// Pixels of the box that match `test`.
int Count(const auto& at, int x0, int y0, int x1, int y1, auto test) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const unsigned char* p = at(x, y);
            n += test(Pixel{p[0], p[1], p[2]});
        }
    return n;
}

}  // namespace

int main(int argc, char** argv) {
    bool zumbrel = argc == 3 && std::strcmp(argv[1], "--zumbrel") == 0;
    bool competition = argc == 3 && std::strcmp(argv[1], "--competition") == 0;
    bool course = argc == 3 && std::strcmp(argv[1], "--course") == 0;
    bool preview = argc == 3 && std::strcmp(argv[1], "--upgrade-preview") == 0;
    bool hub = argc == 3 && std::strcmp(argv[1], "--hub") == 0;
    bool hubFire = argc == 3 && std::strcmp(argv[1], "--hub-fire") == 0;
    int disguiseHue = argc == 4 && std::strcmp(argv[1], "--disguise") == 0 ? std::atoi(argv[2]) : -1;
    if (argc != 2 && !zumbrel && !competition && !course && !preview && !hub && !hubFire && disguiseHue < 0) {
        std::fprintf(stderr,
                     "usage: screenshot_check [--zumbrel | --competition | --course | --upgrade-preview | --hub | --hub-fire | "
                     "--disguise HUE] FILE.png\n");
        return 2;
    }
    const char* file = argv[argc - 1];
    int w = 0, h = 0, n = 0;
    unsigned char* px = stbi_load(file, &w, &h, &n, 3);
    if (!px) {
        std::fprintf(stderr, "screenshot_check: cannot read %s: %s\n", file, stbi_failure_reason());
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
            const bool grey = std::abs(p[0] - p[1]) < 20 && std::abs(p[1] - p[2]) < 20 && p[0] > 150;
            if (course ? grey : p[1] > p[0] + 20 && p[1] > p[2] + 20) ++ground;
        }
    // The upgrade screen covers the ground; a hider stands on the sand of a hiding area.
    if (ground * 3 < lower && !preview && disguiseHue < 0) {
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
    if (competition && w == 1280 && h == 720) {
        // The race panel under the pause button: the countdown in light digits, the top three's
        // money in yellow; the track's progress at the top centre: the next creature's name.
        auto light = [](Pixel p) { return p.r > 220 && p.g > 220 && p.b > 220; };
        auto yellow = [](Pixel p) { return p.r > 200 && p.g > 200 && p.b < 90; };
        int countdown = Count(at, 1012, 164, 1262, 210, light), money = Count(at, 1005, 200, 1270, 300, yellow),
            next = Count(at, 480, 168, 820, 196, light);
        if (countdown < 150 || money < 60 || next < 60) {
            std::fprintf(stderr, "screenshot_check: the race is not on screen (countdown %d, money %d, next creature %d pixels)\n",
                         countdown, money, next);
            ok = false;
        }
    } else if (competition) {
        std::fprintf(stderr, "screenshot_check: the competition checks need a 1280x720 shot, not %dx%d\n", w, h);
        ok = false;
    }
    if (course && (w != 1280 || h != 720)) {
        std::fprintf(stderr, "screenshot_check: the course checks need a 1280x720 shot, not %dx%d\n", w, h);
        ok = false;
    } else if (course) {
        // The timer and the progress text in light letters at the top centre; a red flag ahead;
        // the rider's coloured clothes and the bicycle's dark wheel in the middle.
        auto light = [](Pixel p) { return p.r > 220 && p.g > 220 && p.b > 220; };
        auto red = [](Pixel p) { return p.r > 150 && p.g < 70 && p.b < 70; };
        auto dark = [](Pixel p) { return p.r < 50 && p.g < 50 && p.b < 50; };
        int timer = Count(at, 560, 20, 720, 68, light), progress = Count(at, 540, 134, 740, 162, light),
            flags = Count(at, 0, 150, 1280, 360, red), rider = HueBuckets(at, 560, 320, 720, 520, 150, false),
            wheel = Count(at, 590, 440, 690, 560, dark);
        if (timer < 150 || progress < 60 || flags < 40 || rider < 2 || wheel < 200) {
            std::fprintf(stderr,
                         "screenshot_check: the course is not on screen (timer %d, progress %d, flags %d, rider hues %d, "
                         "wheel %d pixels)\n",
                         timer, progress, flags, rider, wheel);
            ok = false;
        } else {
            std::printf("screenshot_check: timer %d, progress %d, flags %d, rider hues %d, wheel %d\n", timer, progress,
                        flags, rider, wheel);
        }
    }
    if ((preview || disguiseHue >= 0) && (w != 1280 || h != 720)) {
        std::fprintf(stderr, "screenshot_check: the upgrade and disguise checks need a 1280x720 shot, not %dx%d\n", w, h);
        ok = false;
    } else if (preview) {
        // The picture's box on the weapon panel (image rows from the top): pixels far from the
        // panel's own colour are the weapon; a lit model has several shades.
        const int x0 = kPreviewBox[0], y0 = kPreviewBox[1], x1 = kPreviewBox[2], y1 = kPreviewBox[3];
        const unsigned char* corner = at(x0 + 3, y0 + 3);
        const Pixel panel{corner[0], corner[1], corner[2]};
        auto apart = [&](Pixel p) { return std::abs(p.r - panel.r) + std::abs(p.g - panel.g) + std::abs(p.b - panel.b) > 90; };
        int weapon = Count(at, x0, y0, x1, y1, apart);
        std::set<int> shades;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const unsigned char* p = at(x, y);
                if (apart({p[0], p[1], p[2]})) shades.insert((p[0] + p[1] + p[2]) / 24);
            }
        if (weapon < 300 || shades.size() < 3) {
            std::fprintf(stderr, "screenshot_check: no weapon in the upgrade picture (%d pixels, %zu shades)\n", weapon,
                         shades.size());
            ok = false;
        } else {
            std::printf("screenshot_check: the upgrade picture shows %d weapon pixels in %zu shades\n", weapon, shades.size());
        }
    } else if (disguiseHue >= 0) {
        // Where the player stands, below the middle of the screen.
        auto prop = [&](Pixel p) {
            float hue = 0, sat = 0;
            HueOf(p, hue, sat);
            float d = std::fabs(hue - float(disguiseHue));
            d = std::min(d, 360 - d);
            return d < 15 && sat > 0.35f && std::max({p.r, p.g, p.b}) > 60;
        };
        // The character's own figure is hidden: none of its dark blue trousers show.
        auto trousers = [](Pixel p) { return p.b > p.r + 60 && p.r < 90 && p.g < 120; };
        int body = Count(at, kPlayerBox[0], kPlayerBox[1], kPlayerBox[2], kPlayerBox[3], prop);
        int figure = Count(at, kPlayerBox[0], kPlayerBox[1], kPlayerBox[2], kPlayerBox[3], trousers);
        if (body < 300 || figure > 100) {
            std::fprintf(stderr, "screenshot_check: the player is not the prop of hue %d (%d prop pixels, %d of the figure)\n",
                         disguiseHue, body, figure);
            ok = false;
        } else {
            std::printf("screenshot_check: the player is a prop of hue %d (%d pixels)\n", disguiseHue, body);
        }
    }
    if (hub && (w != 1280 || h != 720)) {
        std::fprintf(stderr, "screenshot_check: the hub checks need a 1280x720 shot, not %dx%d\n", w, h);
        ok = false;
    } else if (hub) {
        // From the lane before the course gate, looking a little up: the gate's pogo (magenta) and
        // bicycle (green) portals over the stone plaza, the guide arrow over the player's head, and
        // white clouds in the sky under the scene's name (the white letters of the quest panel and
        // of the playtime timers left out). At the left the quest panel, a dark slate box with its task in
        // white; at the top left the wallet: the gold coin and the cyan diamond, each with its
        // number beside it in the same colour.
        auto hueNear = [](Pixel p, float want) {
            float hue = 0, sat = 0;
            HueOf(p, hue, sat);
            float d = std::fabs(hue - want);
            return std::min(d, 360 - d) < 15 && sat > 0.5f && std::max({p.r, p.g, p.b}) > 100;
        };
        int pogo = Count(at, 400, 300, 830, 460, [&](Pixel p) { return hueNear(p, 322); });
        int bicycle = Count(at, 400, 300, 830, 460, [&](Pixel p) { return hueNear(p, 142); });
        int plaza = Count(at, 0, 380, 830, 480, [](Pixel p) {
            return p.b > 155 && p.r > 170 && p.r < 210 && std::abs(p.r - p.g) < 12 && std::abs(p.r - p.b) < 30;
        });
        int arrow = Count(at, 560, 148, 720, 300, [](Pixel p) { return p.r > 200 && p.g > 150 && p.b < 90; });
        auto white = [](Pixel p) { return p.r > 235 && p.g > 235 && p.b > 235; };
        const int questBox[4] = {220, 207, 634, 288};
        int questText = Count(at, questBox[0], questBox[1], questBox[2], questBox[3], white);
        int clouds = Count(at, 0, 30, 1280, 320, white) - questText - Count(at, 470, 87, 1103, 147, white);
        int questPanel = Count(at, questBox[0], questBox[1], questBox[2], questBox[3],
                               [](Pixel p) { return std::abs(p.r - 37) < 12 && std::abs(p.g - 44) < 12 && std::abs(p.b - 63) < 12; });
        auto gold = [](Pixel p) { return p.r > 200 && p.g > 140 && p.b < 110 && p.r > p.b + 100; };
        // The diamond's cyan, not the sky's blue (hue about 216) behind the panel.
        auto cyan = [](Pixel p) {
            float hue = 0, sat = 0;
            HueOf(p, hue, sat);
            return hue > 180 && hue < 205 && sat > 0.45f && p.b > 150;
        };
        int coin = Count(at, 13, 30, 68, 78, gold), coins = Count(at, 68, 30, 293, 78, gold);
        int diamond = Count(at, 13, 78, 68, 124, cyan), diamonds = Count(at, 68, 78, 293, 124, cyan);
        if (pogo < 200 || bicycle < 200 || plaza < 300 || arrow < 100 || clouds < 200 || questPanel < 20000 ||
            questText < 150 || coin < 300 || coins < 80 || diamond < 150 || diamonds < 40) {
            std::fprintf(stderr,
                         "screenshot_check: the hub's gate, plaza, arrow, clouds, quest panel or wallet are missing (portals %d "
                         "and %d, plaza %d, arrow %d, clouds %d, quest panel %d with text %d, coin %d and its number %d, "
                         "diamond %d and its number %d pixels)\n",
                         pogo, bicycle, plaza, arrow, clouds, questPanel, questText, coin, coins, diamond, diamonds);
            ok = false;
        } else {
            std::printf("screenshot_check: the hub shows portals of %d and %d, a plaza of %d, an arrow of %d, clouds of %d, a "
                        "quest panel of %d with text %d, the coin %d and its number %d, the diamond %d and its number %d "
                        "pixels\n",
                        pogo, bicycle, plaza, arrow, clouds, questPanel, questText, coin, coins, diamond, diamonds);
        }
    }
    if (hubFire && (w != 1280 || h != 720)) {
        std::fprintf(stderr, "screenshot_check: the hub fire checks need a 1280x720 shot, not %dx%d\n", w, h);
        ok = false;
    } else if (hubFire) {
        // The player stands in the middle with the bot a little to the left. Over the player's
        // head: the health bar's red fill (the fire icon's own red base is more orange) and the
        // icon's yellow heart; on the body, bright orange flames (the brown hair and the bot's
        // brown coat are darker); over the bot its name in white; the bare hands' quick slot, a
        // dark square at the bottom centre; black names on the two attack buttons.
        auto near = [](Pixel p, Pixel want, int tolerance) {
            return std::abs(p.r - want.r) <= tolerance && std::abs(p.g - want.g) <= tolerance &&
                   std::abs(p.b - want.b) <= tolerance;
        };
        int fill = Count(at, 420, 200, 860, 300, [&](Pixel p) { return near(p, {217, 38, 38}, 10); });
        int icon = Count(at, 420, 200, 860, 300, [](Pixel p) { return p.r > 230 && p.g > 200 && p.b < 110; });
        int flames = Count(at, 540, 300, 840, 560, [](Pixel p) {
            float hue = 0, sat = 0;
            HueOf(p, hue, sat);
            return hue >= 10 && hue <= 45 && sat > 0.6f && p.r > 190;
        });
        int label = Count(at, 0, 200, 560, 340, [](Pixel p) { return p.r > 235 && p.g > 235 && p.b > 235; });
        int slot = Count(at, 590, 580, 690, 680, [&](Pixel p) { return near(p, {45, 59, 62}, 12); });
        auto black = [](Pixel p) { return p.r < 70 && p.g < 70 && p.b < 70; };
        int punch = Count(at, 1080, 360, 1180, 460, black), uppercut = Count(at, 953, 400, 1053, 500, black);
        if (fill < 120 || icon < 100 || flames < 150 || label < 300 || slot < 2000 || punch < 80 || uppercut < 80) {
            std::fprintf(stderr,
                         "screenshot_check: the burning player beside the bot is not on screen (bar fill %d, fire icon %d, "
                         "flames %d, name label %d, quick slot %d, attack names %d and %d pixels)\n",
                         fill, icon, flames, label, slot, punch, uppercut);
            ok = false;
        } else {
            std::printf("screenshot_check: bar fill %d, fire icon %d, flames %d, name label %d, quick slot %d, attack names %d "
                        "and %d pixels\n",
                        fill, icon, flames, label, slot, punch, uppercut);
        }
    }
    if (zumbrel && (w != 1280 || h != 720)) {
        std::fprintf(stderr, "screenshot_check: the Zumbrel checks need a 1280x720 shot, not %dx%d\n", w, h);
        ok = false;
    } else if (zumbrel) {
        // The player stands in the middle: shirt, trousers and skin read apart.
        int player = HueBuckets(at, 590, 320, 690, 490, 150, true);
        if (player < 2) {
            std::fprintf(stderr, "screenshot_check: the player is not a figure of coloured parts (%d hues)\n", player);
            ok = false;
        }
        int people = Count(at, 590, 320, 690, 490, [](Pixel p) { return p.b > p.r + 60 && p.r < 90 && p.g < 120; });
        if (people < 400) {
            std::fprintf(stderr, "screenshot_check: the player's trousers are missing (%d pixels)\n", people);
            ok = false;
        }
        // Creatures of several colours stand ahead, beside the player.
        int ahead = HueBuckets(at, 0, 200, 1280, 460, 40, true);
        if (ahead < 4) {
            std::fprintf(stderr, "screenshot_check: few coloured creatures in view (%d hues)\n", ahead);
            ok = false;
        }
        // The wallet's icons: a gold coin, a cyan diamond and a gold cup, one per row.
        auto gold = [](Pixel p) { return p.r > 200 && p.g > 140 && p.b < 110 && p.r > p.b + 100; };
        auto cyan = [](Pixel p) { return p.b > 180 && p.g > 160 && p.r < 160; };
        int coin = Count(at, 28, 28, 84, 76, gold), diamond = Count(at, 28, 80, 84, 128, cyan),
            cup = Count(at, 28, 132, 84, 180, gold);
        if (coin < 300 || diamond < 200 || cup < 150) {
            std::fprintf(stderr, "screenshot_check: the wallet icons are missing (coin %d, diamond %d, cup %d)\n", coin,
                         diamond, cup);
            ok = false;
        }
        if (ok)
            std::printf("screenshot_check: player hues %d, trousers %d, hues ahead %d, icons %d/%d/%d\n", player, people,
                        ahead, coin, diamond, cup);
    }
    stbi_image_free(px);
    if (ok) std::printf("screenshot_check: %dx%d, ground %ld/%ld, label pixels %d\n", w, h, ground, lower, label);
    return ok ? 0 : 1;
}
