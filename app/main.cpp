// The zumbrel program: opens the game in a window, or runs it headless for tests and scripts.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/app/AppOptions.h"
#include "engine/app/AppServices.h"
#include "engine/app/HeadlessRunner.h"
#include "engine/app/desktop/DesktopRunner.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/AdNetwork.h"
#include "engine/platform/DeviceConfig.h"
#include "foundation/save/YG2.h"
#include "scenes/GameScenes.h"

// Command-line options fill one AppOptions, and a single World is then prepared in a fixed order:
// services, device answers, the save facade, ad settings and scene registration. That world goes
// to the headless runner or to the desktop runner, whose return value becomes the exit code. Bad
// options, a missing input script, failed services or a bad device file end the program with 2
// before the save facade starts.
int main(int argc, char** argv) {
    engine::AppOptions opt;
    CLI::App cli{"zumbrel: a 3D action and collection game"};
    cli.add_flag("--headless", opt.headless, "Run without a window, at a fixed 60 frames per second");
    // The returned handle is kept so that --bare-scene can exclude this option: giving both is a
    // parse error.
    CLI::Option* scene = cli.add_option("--scene", opt.scene,
                                        "Build index of the scene to start in, as a player arriving there (0-22)")
                             ->check(CLI::Range(0, 22));
    // -1 lies outside the accepted 0-22 and so means "not given"; 0 could not, being a scene index
    // itself.
    int bareScene = -1;
    cli.add_option("--bare-scene", bareScene, "Build index of a scene to build alone, without the boot scene's services")
        ->check(CLI::Range(0, 22))
        ->excludes(scene);
    cli.add_option("--seconds", opt.seconds, "Seconds of game time to run, then exit")->check(CLI::NonNegativeNumber);
    cli.add_option("--input", opt.inputScript, "Timed input script played into the run");
    cli.add_option("--record", opt.recordScript, "Write the run's input to FILE as an input script (replay it with --input)");
    cli.add_option("--data-dir", opt.dataDir, "Folder for the saved preferences and the analytics log");
    cli.add_option("--lang", opt.language, "Language of the player texts")->check(CLI::IsMember({"ru", "en", "tr"}));
    cli.add_option("--seed", opt.seed, "Seed of the random numbers");
    cli.add_option("--screenshot", opt.screenshot, "Write a PNG of the last frame, then exit");
    cli.add_option("--ads", opt.ads, "How the local ad network answers: fill, fail, timeout or no-consent")
        ->check(CLI::IsMember({"fill", "fail", "timeout", "no-consent"}));
    cli.add_option("--device", opt.deviceFile,
                   "JSON file of how the phone's services answer: install referrer, update, reviews, apps");
    cli.add_flag("--frame-stats", opt.frameStats, "Print the time each frame took to update and draw when the run ends");
    // CallForHelp derives from ParseError, so it has to be caught first. In the other order --help
    // would print its text but return 2, as if the command line were wrong.
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return cli.exit(e);
    } catch (const CLI::ParseError& e) {
        // Prints the parser's message; its own exit code is dropped in favour of the 2 used for
        // the other start-up errors.
        cli.exit(e);
        return 2;
    }
    // Folds the second option into the first: --bare-scene 7 gives scene 7 with the flag set. The
    // exclusion above guarantees that no --scene value is overwritten here.
    if (bareScene >= 0) {
        opt.scene = bareScene;
        opt.bareScene = true;
    }
    // Only the path is tested, so a folder or a missing file stops the run early; the script's
    // contents are not looked at here.
    if (!opt.inputScript.empty() && !std::filesystem::is_regular_file(opt.inputScript)) {
        std::fprintf(stderr, "zumbrel: cannot read the input script %s\n", opt.inputScript.c_str());
        return 2;
    }

    engine::World world;
    std::string error;
    if (!engine::InstallAppServices(world, opt, &error)) {
        std::fprintf(stderr, "zumbrel: %s\n", error.c_str());
        return 2;
    }
    if (!opt.deviceFile.empty()) {
        std::optional<engine::DeviceConfig> device = engine::DeviceConfig::Load(opt.deviceFile, &error);
        if (!device) {
            std::fprintf(stderr, "zumbrel: %s\n", error.c_str());
            return 2;
        }
        device->ApplyTo(world);
    }
    // The save facade starts before the first scene: a fresh record until a scene's loader runs.
    YG::YG2::StartUp(world);
    // Nobody answers the consent form or closes an ad in a headless or screenshot run: the
    // local network answers by itself there.
    bool unattended = opt.headless || !opt.screenshot.empty();
    // When ForRun returns nothing, the network keeps the settings it already has.
    if (auto ads = engine::AdNetworkConfig::ForRun(opt.ads, unattended)) world.GetSystem<engine::AdNetwork>().SetConfig(*ads);
    scenes::RegisterGameScenes(world);
    // Headless is tested first, so it wins when --screenshot is given too, and no desktop options
    // are built.
    if (opt.headless) return engine::RunHeadless(world, opt);

    engine::DesktopOptions desk;
    desk.screenshotPath = opt.screenshot;
    desk.seconds = opt.seconds;
    desk.scene = opt.scene;
    desk.bareScene = opt.bareScene;
    desk.inputScript = opt.inputScript;
    desk.recordPath = opt.recordScript;
    desk.frameStats = opt.frameStats;
    // The sprites come from a folder fixed at compile time, not from --data-dir, which holds
    // preferences and the log.
    desk.spriteFolder = std::string(ZUMBREL_DATA_DIR) + "/sprites";
    return engine::RunDesktop(world, desk);
}
