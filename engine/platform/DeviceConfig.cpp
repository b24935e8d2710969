/*
 * Turns a JSON device file into a set of optional settings and lays them over the world's
 * services. Load reads and parses the text, FromJson passes each member through ReadMember, and
 * ApplyTo later copies across just the values that were set. The first bad member ends the
 * reading, so a caller gets either a whole configuration or none.
 */
#include "engine/platform/DeviceConfig.h"

#include <fstream>
#include <sstream>

#include "engine/core/World.h"
#include "engine/platform/AndroidDevice.h"
#include "engine/platform/InstallReferrer.h"
#include "engine/platform/ReviewFacade.h"
#include "engine/camera/Screen.h"

namespace engine {
namespace {

// Gives false so that a reader can report and leave in one return statement; a null `error` drops
// the text.
bool Fail(std::string* error, const std::string& text) {
    if (error) *error = text;
    return false;
}

// The optional keeps a written false apart from a missing member, which ApplyTo must not touch.
bool ReadBoolMember(const json::Json& v, const std::string& key, std::optional<bool>& out, std::string* error) {
    if (!v.is_boolean()) return Fail(error, "\"" + key + "\" must be true or false");
    out = v.get<bool>();
    return true;
}

// Zero passes and a negative number is refused, so "dpi": -1 makes the file bad.
bool ReadNumberMember(const json::Json& v, const std::string& key, std::optional<float>& out, std::string* error) {
    if (!v.is_number() || v.get<double>() < 0) return Fail(error, "\"" + key + "\" must be a number of 0 or more");
    out = v.get<float>();
    return true;
}

bool ReadMember(DeviceConfig& c, const std::string& key, const json::Json& v, std::string* error) {
    if (key == "installReferrer") {
        if (v.is_string()) {
            c.installReferrer = v.get<std::string>();
            return true;
        }
        // The size test refuses an object that holds anything beside "error".
        if (v.is_object() && v.size() == 1 && v.contains("error") && v["error"].is_string()) {
            c.installReferrerError = v["error"].get<std::string>();
            return true;
        }
        return Fail(error, "\"installReferrer\" must be a text or {\"error\": text}");
    }
    if (key == "update") {
        // A value that is not a text becomes "", which matches no choice below and so ends in the
        // same error.
        const std::string s = v.is_string() ? v.get<std::string>() : "";
        if (s == "none") c.update = UpdateAvailability::None;
        else if (s == "available") c.update = UpdateAvailability::Available;
        else if (s == "in-progress") c.update = UpdateAvailability::InProgress;
        else if (s == "request-fails") c.updateRequestSucceeds = false;
        else return Fail(error, "\"update\" must be \"none\", \"available\", \"in-progress\" or \"request-fails\"");
        return true;
    }
    if (key == "installedPackages") {
        if (!v.is_array()) return Fail(error, "\"installedPackages\" must be a list of texts");
        // Repeated names merge in the set. An empty list still sets the member, so ApplyTo then
        // replaces the packages with none.
        std::set<std::string> packages;
        for (const json::Json& p : v) {
            if (!p.is_string()) return Fail(error, "\"installedPackages\" must be a list of texts");
            packages.insert(p.get<std::string>());
        }
        c.installedPackages = std::move(packages);
        return true;
    }
    if (key == "reviewAllowed") return ReadBoolMember(v, key, c.reviewAllowed, error);
    if (key == "reviewSent") return ReadBoolMember(v, key, c.reviewSent, error);
    if (key == "activityFails") return ReadBoolMember(v, key, c.activityFails, error);
    if (key == "safeAreaWidth") return ReadNumberMember(v, key, c.safeAreaWidth, error);
    if (key == "dpi") return ReadNumberMember(v, key, c.dpi, error);
    return Fail(error, "unknown member \"" + key + "\"");
}

}  // namespace

std::optional<DeviceConfig> DeviceConfig::FromJson(const json::Json& value, std::string* error) {
    if (!value.is_object()) {
        Fail(error, "the device file must hold one JSON object");
        return std::nullopt;
    }
    DeviceConfig config;
    for (auto it = value.begin(); it != value.end(); ++it)
        if (!ReadMember(config, it.key(), it.value(), error)) return std::nullopt;
    return config;
}

std::optional<DeviceConfig> DeviceConfig::Load(const std::filesystem::path& file, std::string* error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Fail(error, "cannot read the device file " + file.string());
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::string parseError;
    std::optional<json::Json> parsed = json::Parse(text.str(), &parseError);
    if (!parsed) {
        Fail(error, file.string() + ": " + parseError);
        return std::nullopt;
    }
    // Kept apart from `error` so that the file name can go in front, as in: device.json: "dpi"
    // must be a number of 0 or more.
    std::string memberError;
    std::optional<DeviceConfig> config = FromJson(*parsed, &memberError);
    if (!config) Fail(error, file.string() + ": " + memberError);
    return config;
}

// An unset member leaves the service's present setting alone, so applying a second configuration
// adds to the first instead of resetting it. All five services are looked up even when no member
// is set.
void DeviceConfig::ApplyTo(World& world) const {
    InstallReferrer::Settings& referrer = world.GetSystem<InstallReferrer>().settings();
    // A text also clears an error left from before, while an error is written last and leaves the
    // text in place. With both set, both reach the service.
    if (installReferrer) {
        referrer.referrer = *installReferrer;
        referrer.error.reset();
    }
    if (installReferrerError) referrer.error = *installReferrerError;

    AppUpdateManager::Settings& updates = world.GetSystem<AppUpdateManager>().settings();
    if (update) updates.availability = *update;
    if (updateRequestSucceeds) updates.requestSucceeds = *updateRequestSucceeds;

    // The review settings are changed in a copy and handed back through SetSettings, unlike the
    // others, which are changed in place; without that last call the changes would be lost.
    ReviewFacade& review = world.GetSystem<ReviewFacade>();
    ReviewFacade::Settings reviewSettings = review.settings();
    if (reviewAllowed) reviewSettings.reviewAllowed = *reviewAllowed;
    if (reviewSent) reviewSettings.sentAnswer = *reviewSent;
    review.SetSettings(reviewSettings);

    AndroidDevice::Settings& android = world.GetSystem<AndroidDevice>().settings();
    if (installedPackages) android.installedPackages = *installedPackages;
    if (activityFails) android.activityFails = *activityFails;

    Screen& screen = world.GetSystem<Screen>();
    if (safeAreaWidth) screen.safeAreaWidth = *safeAreaWidth;
    if (dpi) screen.dpi = *dpi;
}

}  // namespace engine
