// Plain values of the ad service: the ad unit ids of the four formats, the revenue report of a
// paid event, and the marker the hub's arrival handler reads.
#pragma once

#include <string>

namespace services {

// The ad unit ids of one platform. A blank id (empty or only white space) switches its format off:
// its loads and shows do nothing.
struct AdUnitSet {
    std::string interstitial;
    std::string rewarded;
    std::string banner;
    std::string mrec;
};

// True for an empty id or one of only white space.
bool IsBlankAdUnitId(const std::string& id);

// The revenue of one paid event, as the ad service reports it.
struct PaidInfo {
    std::string Format;    // "interstitial", "rewarded", "banner" or "mrec"
    std::string AdUnitId;
    std::string Network;   // the mediation adapter that served the ad, or "admob"
    std::string Currency;  // ISO code; "USD" when the network gives none
    double Revenue = 0;    // in currency units
};

// Which course selector the hub opens when the player arrives there. Nothing in the game sets a
// value other than None.
enum class ExitMiniGameType { None = 0, PogoLobby = 1, BicycleLobby = 2, ParachuteLobby = 3 };

}  // namespace services
