// A disguised hider in the zone, shot through a real window under Xvfb: a hider's game from the
// boot scene (tests/minigames/e2e/hide_and_seek_hider.input), a walk from where the game puts the
// player to the nearest crate or cone, F, a few steps aside, the shot. Where the player lands is
// random, so a first run (headless: same seed, same input up to the landing, the same frames as a
// window run) reads the landing point from the log and the walk is written from it; the window
// run plays it, lands at the same point, and takes the picture.
// The checker then finds the prop's colour where the player stands. Skipped without Xvfb.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include <sys/wait.h>

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/kit/SceneIndex.h"
#include "foundation/save/YG2.h"
#include "minigames/hide_and_seek/HSObject.h"
#include "scenes/GameScenes.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestWorld.h"

namespace {

namespace fs = std::filesystem;

constexpr double kLandedBy = 11.0;     // seconds into the run: the hider has been put on the map
constexpr float kWalkSpeed = 3;        // m/s, a hub character walking
constexpr float kStopShort = 0.8f;     // metres before the prop (its volume reaches 2 m)
constexpr float kStepAside = 1.2f;     // seconds of walking away along x once disguised

struct Prop {
    engine::Vector3 at;
    float hue;  // degrees
};

float Hue(engine::Color c) {
    const float hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b}), d = hi - lo;
    if (d <= 0) return 0;
    float h = hi == c.r ? std::fmod((c.g - c.b) / d + 6, 6.0f) : hi == c.g ? (c.b - c.r) / d + 2 : (c.r - c.g) / d + 4;
    return h * 60;
}

// The map's crates and cones (their colours stand apart from the grass and the sky), read from
// the scene itself.
std::vector<Prop> ReadProps() {
    testing_support::TestWorld tw;
    YG::YG2::StartUp(tw.world());
    scenes::RegisterGameScenes(tw.world());
    std::vector<Prop> props;
    if (!tw->OpenScene(scenes::ToInt(scenes::SceneIndex::HideAndSeek))) return props;
    for (minigames::HSObject* prop : tw->FindObjectsOfType<minigames::HSObject>()) {
        const std::string& name = prop->gameObject()->name;
        if (name != "Crate" && name != "Cone") continue;
        auto* mesh = prop->gameObject()->GetComponentInChildren<engine::MeshRenderer>();
        if (mesh) props.push_back({prop->transform()->GetPosition(), Hue(mesh->material().color)});
    }
    return props;
}

bool HasProgram(const std::string& name) { return std::system(("command -v " + name + " >/dev/null 2>&1").c_str()) == 0; }

std::string HeadlessRun(const testing_support::TempFolder& dir, const fs::path& script, double seconds) {
    const fs::path data = dir.path() / "landing-data";
    fs::create_directories(data);
    const std::string log = dir.File("landing.log");
    std::ostringstream command;
    command << "\"" << ZUMBREL_BINARY << "\" --headless --scene 0 --seconds " << seconds << " --seed 4 --input \""
            << script.string() << "\" --data-dir \"" << data.string() << "\" >/dev/null 2>\"" << log << "\"";
    const int status = std::system(command.str().c_str());
    EXPECT_TRUE(status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0) << testing_support::ReadFileBytes(log);
    return testing_support::ReadFileBytes(log);
}

// One window run under Xvfb; its log.
std::string WindowRun(const testing_support::TempFolder& dir, const std::string& name, const fs::path& script,
                      double seconds, const fs::path& shot) {
    const fs::path data = dir.path() / (name + "-data");
    fs::create_directories(data);
    const std::string log = dir.File(name + ".log");
    std::ostringstream command;
    // The GL driver keeps allocations to the end of the process; they are not ours.
    command << "ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s \"-screen 0 1280x720x24\" \"" << ZUMBREL_BINARY << "\" --scene 0 --seconds " << seconds
            << " --seed 4 --input \"" << script.string() << "\" --screenshot \"" << shot.string() << "\" --data-dir \""
            << data.string() << "\" >/dev/null 2>\"" << log << "\"";
    const int status = std::system(command.str().c_str());
    EXPECT_TRUE(status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0) << testing_support::ReadFileBytes(log);
    return testing_support::ReadFileBytes(log);
}

bool Landing(const std::string& log, engine::Vector3& at) {
    std::smatch m;
    if (!std::regex_search(log, m, std::regex(R"(\[HS\] The player lands at \(([-0-9.]+), ([-0-9.]+), ([-0-9.]+)\))")))
        return false;
    at = {std::stof(m[1]), std::stof(m[2]), std::stof(m[3])};
    return true;
}

}  // namespace

TEST(HideAndSeekScreenshotTest, ADisguisedHiderStandsInTheZoneAsTheNearestProp) {
    const fs::path checker = fs::path(ZUMBREL_BINARY).parent_path() / "screenshot_check";
    if (!HasProgram("xvfb-run") || !fs::exists(checker)) GTEST_SKIP() << "needs xvfb-run and the screenshot checker";
    const std::vector<Prop> props = ReadProps();
    ASSERT_FALSE(props.empty());
    testing_support::TempFolder dir;
    const fs::path start = fs::path(ZUMBREL_TEST_DATA_DIR).parent_path() / "minigames" / "e2e" / "hide_and_seek_hider.input";

    engine::Vector3 landing;
    const std::string first = HeadlessRun(dir, start, kLandedBy);
    ASSERT_TRUE(Landing(first, landing)) << first;

    const Prop* nearest = nullptr;
    for (const Prop& p : props)
        if (!nearest || glm::distance(p.at, landing) < glm::distance(nearest->at, landing)) nearest = &p;
    engine::Vector3 way = nearest->at - landing;
    way.y = 0;
    const float distance = std::max(0.0f, glm::length(way) - kStopShort);
    const engine::Vector3 dir2 = glm::length(way) > 1e-3f ? way / glm::length(way) : engine::Vector3{0, 0, 1};
    // The camera looks along +z as in the lobby: the stick's x is world x, its y world z.
    const double walkEnd = kLandedBy + distance / kWalkSpeed, press = walkEnd + 0.3;
    const float standX = landing.x + dir2.x * distance;
    const float aside = nearest->at.x < standX ? 1.0f : -1.0f;  // away from the prop, so it leaves the middle
    const double shotAt = press + 0.4 + kStepAside + 0.6;
    std::ifstream in(start);
    std::ostringstream script;
    script << in.rdbuf() << "\n# The walk to the prop, the disguise and a few steps aside.\n";
    script << kLandedBy << " axis Horizontal " << dir2.x << "\n" << kLandedBy << " axis Vertical " << dir2.z << "\n";
    script << walkEnd << " axis Horizontal 0\n" << walkEnd << " axis Vertical 0\n";
    script << press << " key down F\n" << press + 0.1 << " key up F\n";
    script << press + 0.4 << " axis Horizontal " << aside << "\n";
    script << press + 0.4 + kStepAside << " axis Horizontal 0\n";
    const fs::path walk = dir.path() / "walk.input";
    std::ofstream(walk) << script.str();

    // Kept beside the other screenshots of the build, to look at.
    const fs::path shots = fs::path(ZUMBREL_BINARY).parent_path() / "test-data";
    fs::create_directories(shots);
    const fs::path shot = shots / "HideAndSeekDisguise.png";
    const std::string second = WindowRun(dir, "shot", walk, shotAt, shot);
    engine::Vector3 again;
    ASSERT_TRUE(Landing(second, again)) << second;
    ASSERT_LT(glm::distance(again, landing), 0.01f) << "the window runs landed apart";
    EXPECT_NE(second.find("[HS] The player hides as"), std::string::npos) << script.str() << second;
    const std::string check = "\"" + checker.string() + "\" --disguise " + std::to_string(int(nearest->hue)) + " \"" +
                              shot.string() + "\" 2>&1";
    EXPECT_EQ(std::system(check.c_str()), 0) << "see " << shot;
}
