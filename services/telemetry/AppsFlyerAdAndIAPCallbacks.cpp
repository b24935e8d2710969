/*
 * Decides from the install referrer whether to start the attribution SDK, and forwards ad revenue
 * to it. Awake asks for the referrer; OnReferrer sets isOrganicUser_ and starts the SDK unless
 * skipOrganicUsers is on and the user is organic. LogAdRevenue tests the same two flags, so
 * revenue of a user skipped there is not sent either.
 */
#include "services/telemetry/AppsFlyerAdAndIAPCallbacks.h"

#include <cctype>
#include <optional>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/PersistentInstance.h"
#include "engine/core/World.h"
#include "engine/platform/AttributionSdk.h"
#include "engine/platform/InstallReferrer.h"

namespace services {
namespace {

void Line(std::string_view text, engine::LogLevel level = engine::LogLevel::Info) {
    engine::Log::Write(level, std::string(AppsFlyerAdAndIAPCallbacks::kTag) + std::string(text));
}

}  // namespace

bool AppsFlyerAdAndIAPCallbacks::IsOrganicReferrer(std::string_view referrer) {
    std::string lower(referrer);
    // Lower-casing makes "UTM_Medium=Organic" match too. The cast is needed because tolower is
    // undefined for negative values, which a plain char may hold for non-ASCII bytes.
    for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
    return lower.find("utm_medium=organic") != std::string::npos;
}

// Keeps the text on one log line. Doubling the backslash keeps a literal backslash followed by n
// apart from a real line break; byte 0x01 becomes "\x01", and bytes from 0x80 up pass unchanged,
// so UTF-8 text survives.
std::string AppsFlyerAdAndIAPCallbacks::EscapeForLog(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '\n') out += "\\n";
        else if (c == '\r') out += "\\r";
        else if (c == '\t') out += "\\t";
        else if (c == '\\') out += "\\\\";
        else if (c < 0x20 || c == 0x7F) out += fmt::format("\\x{:02X}", c);
        else out += ch;
    }
    return out;
}

void AppsFlyerAdAndIAPCallbacks::Awake() {
    if (!engine::ClaimPersistentInstance(instance_, this)) {
        isDuplicate_ = true;
        return;
    }
    Line(fmt::format("skipOrganicUsers={}", skipOrganicUsers));
    world().GetSystem<engine::InstallReferrer>().Request(
        [self = engine::Ref<AppsFlyerAdAndIAPCallbacks>(this)](std::optional<std::string> referrer,
                                                                std::optional<std::string> error) {
            // Turns an empty optional into a null pointer, the form OnReferrer tests; the pointers
            // are valid only during this call.
            if (AppsFlyerAdAndIAPCallbacks* me = self.Get())
                me->OnReferrer(referrer ? &*referrer : nullptr, error ? &*error : nullptr);
        });
}

void AppsFlyerAdAndIAPCallbacks::OnDestroy() {
    if (!isDuplicate_ && instance_.Get() == this) instance_ = nullptr;
}

void AppsFlyerAdAndIAPCallbacks::OnReferrer(const std::string* referrer, const std::string* error) {
    referrerAnswered_ = true;
    // An error leaves isOrganicUser_ as it was; a missing or empty referrer sets it to false.
    if (error) {
        Line("InstallReferrer error: " + EscapeForLog(*error), engine::LogLevel::Warning);
    } else {
        const std::string text = referrer ? *referrer : std::string();
        Line("InstallReferrer=" + EscapeForLog(text));
        isOrganicUser_ = !text.empty() && IsOrganicReferrer(text);
    }
    if (skipOrganicUsers && isOrganicUser_) {
        Line("Органический пользователь: SDK атрибуции не инициализируется");
        return;
    }
    Line("Инициализация SDK атрибуции");
    engine::AttributionSdk& sdk = world().GetSystem<engine::AttributionSdk>();
    sdk.SetIsDebug(false);
    sdk.InitSDK(appsFlyerDevKey, iosAppId);
    sdk.StartSDK();
}

void AppsFlyerAdAndIAPCallbacks::LogAdRevenue(const std::string& network, const std::string& adUnitId,
                                              const std::string& adFormat, const std::string& currency, double revenue) {
    AppsFlyerAdAndIAPCallbacks* self = Instance();
    // With no instance there are no flags to apply, so the revenue is still logged.
    if (self && self->skipOrganicUsers && self->isOrganicUser_) {
        Line("Органика — пропускаем AdRevenue лог");
        return;
    }
    engine::World* world = engine::World::Current();
    if (!world) return;
    Line("LogAdRevenue");
    world->GetSystem<engine::AttributionSdk>().LogAdRevenue(
        {network, std::string(kMediationNetwork), currency, revenue}, {{"ad_unit", adUnitId}, {"ad_type", adFormat}});
}

}  // namespace services
