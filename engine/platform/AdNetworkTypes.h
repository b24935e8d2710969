// Plain values of the ad network: formats, errors, revenue values, rewards, response information,
// banner sizes and screen positions. Shared by the local ad network and the game's ad service.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace engine {

enum class AdFormat : uint8_t { Interstitial = 0, Rewarded = 1, Banner = 2, Mrec = 3 };
inline constexpr int AD_FORMAT_COUNT = 4;

// "interstitial", "rewarded", "banner" or "mrec".
const char* AdFormatName(AdFormat format);

// An error the network reports: a code and a message.
struct AdError {
    int code = 0;
    std::string message;
    // The error's text form, "No fill. (code 3)".
    std::string ToString() const;
};

// Revenue of one paid event: the amount in millionths of the currency unit and the ISO code
// (may be empty).
struct AdValue {
    int64_t valueMicros = 0;
    std::string currencyCode;
};

// The reward of a rewarded ad; the game ignores both fields.
struct AdReward {
    std::string type = "coins";
    double amount = 1;
};

// Which mediation adapter served an ad.
struct AdResponseInfo {
    std::string mediationAdapterClassName;
};

// A default ad request: no targeting, keywords or age information.
struct AdRequest {};

// Where a banner view sits on the screen.
enum class AdPosition : uint8_t { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

// A banner size in density-independent pixels.
struct AdSize {
    int width = 0;
    int height = 0;
    bool operator==(const AdSize&) const = default;
};

// Answer of a consent call: an error, or none when all went well.
using ConsentCallback = std::function<void(std::optional<AdError>)>;

}  // namespace engine
