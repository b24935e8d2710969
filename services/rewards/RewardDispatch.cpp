/*
 * Turns the reward id of a request into one payment. DispatchReward first looks for an exact id in
 * ROWS, then tries the numbered ids in FAMILIES, and calls the handler found with a Context made
 * for this one request. Handlers look up their targets in the scene by interface at the time of
 * payment and log a warning when one is missing. A new reward thus needs a handler and a table
 * entry, not a change to the dispatch.
 */
#include "services/rewards/RewardDispatch.h"

#include <charconv>
#include <string>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "services/ads/AdAnalytics.h"

namespace services {
namespace {

using engine::Log;

// What a handler needs for one dispatch, passed by reference so that it can report back through
// secretCompleted. It holds references to the caller's world and request, so it must not outlive
// the call or be kept for later.
struct Context {
    engine::World& world;
    const RewardRequest& request;
    bool secretCompleted = false;

    // The id is appended directly, which is why the warning texts end in a colon and a space.
    void Missing(std::string_view warning) const { Log::Warning(std::string(warning) + request.rewardId); }
    // Looks up a target and logs when there is none, so callers need only skip the payment on
    // null. Nothing is cached between rewards, so the target belongs to the scene as it is now.
    template <class I>
    I* Find(std::string_view warningWhenMissing) const {
        I* target = FindInScene<I>(world);
        if (!target) Missing(warningWhenMissing);
        return target;
    }
};

constexpr std::string_view HUB_WALLET_MISSING = "ValueSystem.instance is null for reward: ";
constexpr std::string_view BASE_MISSING = "PlayersManager_Zumbrel or realPlayer or mainBase is null for reward: ";
constexpr std::string_view BONUSES_MISSING = "SessionInfo.instance is null for reward: ";

// ---- wallets and round rewards ------------------------------------------------------------------

void PayHubCoins(Context& c) {
    if (auto* wallet = c.Find<IValueSystem>(HUB_WALLET_MISSING)) {
        wallet->AddCoins(1000);
        // Inside the wallet check, so the event is reported only when the coins were handed to a
        // wallet.
        SendAdAnalytics("RewardCoin");
    }
}

void PayHubDiamonds(Context& c) {
    if (auto* wallet = c.Find<IValueSystem>(HUB_WALLET_MISSING)) {
        wallet->AddDiamonds(10);
        SendAdAnalytics("RewardDiamond");
    }
}

void PayCourseTriple(Context& c) {
    // The course is looked up before the wallet because the amounts come from it. With a course
    // reward of 200 coins and 3 diamonds this adds 600 and 9.
    auto* course = c.Find<ICheckpointManager>("CheckpointManager.instance is null for reward: ");
    if (!course) return;
    if (auto* wallet = c.Find<IValueSystem>(HUB_WALLET_MISSING)) {
        wallet->AddCoins(course->rewardCoin() * 3);
        wallet->AddDiamonds(course->rewardDiamond() * 3);
    }
}

void PayHideAndSeekCoins(Context& c) {
    auto* game = c.Find<IHSCore>("HSCore.manager is null for reward: ");
    if (!game) return;
    if (auto* wallet = c.Find<IValueSystem>(HUB_WALLET_MISSING)) wallet->AddCoins(game->CoinCollectAmount());
}

void PayKillerCoins(Context& c) {
    auto* round = c.Find<IKillerCore>("KillerCore.manager is null for reward: ");
    if (!round) return;
    if (auto* wallet = c.Find<IValueSystem>(HUB_WALLET_MISSING)) wallet->AddCoins(round->coinCollectAmonut());
}

void PayDrevikCoins(Context& c) {
    // Sent before the wallet is looked up, unlike the hub payments above, so it counts the request
    // even when no wallet is found.
    SendAdAnalytics("Plendor_500money_reward");
    if (auto* wallet = c.Find<IValueSystem_Drevik>("ValueSystem_Drevik.instance is null for reward: ")) wallet->AddCoins(500);
}

// ---- the Zumbrel mode's base and bonuses --------------------------------------------------------

IBase_Zumbrel* RealPlayerBase(const Context& c) {
    // Shared by the lock rewards and by the laser wall's fallback, so each gives the same warning
    // when the player has no base.
    IBase_Zumbrel* base = FindRealPlayerMainBase(c.world);
    if (!base) c.Missing(BASE_MISSING);
    return base;
}

// Holds what the two timed locks have in common; they differ only in duration, 600 or 180 seconds,
// and in the event reported.
void LockBase(Context& c, float seconds, std::string_view event) {
    if (IBase_Zumbrel* base = RealPlayerBase(c)) {
        base->LockBase(seconds, true);
        SendAdAnalytics(event);
    }
}
void LockBaseTenMinutes(Context& c) { LockBase(c, 600, "Reward_Laser_Wall_600_sec"); }
void LockBaseThreeMinutes(Context& c) { LockBase(c, 180, "Reward_Laser_Wall_180_sec"); }

// A stand hands its own base over; a request without one opens the real player's own.
void OpenLaserWall(Context& c) {
    IBase_Zumbrel* base = c.request.base_zumbrel.Get();
    // The base handed over with the request takes precedence. The search runs only without one, so
    // its warning appears only when neither source gives a base.
    if (!base) base = RealPlayerBase(c);
    if (base) {
        base->SetLockTimer(0);
        SendAdAnalytics("Open_laserWall");
    }
}

// Common path of the three bonuses: the session info takes the bonus, and the event is sent only
// if it was there to do so.
void StartBonus(Context& c, BonusType_Zumbrel bonus, std::string_view event) {
    if (auto* bonuses = c.Find<ISessionInfo>(BONUSES_MISSING)) {
        bonuses->AddBonusType(bonus);
        SendAdAnalytics(event);
    }
}
void StartLuckyX2(Context& c) { StartBonus(c, BonusType_Zumbrel::LuckyX2, "Reward_Lucky_X2"); }
void StartMoneyX2(Context& c) { StartBonus(c, BonusType_Zumbrel::MoneyX2, "Reward_Money_X2"); }
void StartStrength(Context& c) { StartBonus(c, BonusType_Zumbrel::Strength, "Reward_StrengthReward"); }

void CompleteSecret(Context& c) {
    if (ISecret* secret = c.request.secret.Get()) {
        secret->CompletePickUp();
        // The sole place that sets the flag, which makes this the only reward for which
        // DispatchReward returns true.
        c.secretCompleted = true;
    } else {
        c.Missing("Secret is null for reward: ");
    }
    // Outside the branches, so it is sent with or without a secret.
    SendAdAnalytics("Secret_Reward");
}

// ---- the singing mode's steals ------------------------------------------------------------------

void StealEgg(Context& c) {
    SendAdAnalytics("stealEgg_SingsZumbrel");
    IEgg* egg = c.request.stealEgg.Get();
    // Uses FindInScene directly instead of Find, because a missing egg and a missing canvas share
    // the single warning below.
    auto* canvas = FindInScene<IItemCanvasSystem>(c.world);
    if (egg && canvas)
        canvas->PickUpEgg(*egg);
    else
        c.Missing("stealEgg or ItemCanvasSystem.Instance is null for reward: ");
}

void StealZumbrel(Context& c) {
    SendAdAnalytics("stealZumbrel_SingsZumbrel");
    // The zone comes from the request, not from a scene search: the reward concerns the one zone
    // the player chose.
    if (IUIEquipZone* zone = c.request.stealZumbrel.Get())
        zone->PickUpMeme();
    else
        c.Missing("stealZumbrel is null for reward: ");
}

// ---- present families ---------------------------------------------------------------------------

template <class I>
void GivePresent(Context& c, int index, std::string_view warning) {
    // The interface is the template argument, so the present families with no extra step share
    // this code; the index is already counted from the first present when it arrives here.
    if (auto* presents = c.Find<I>(warning)) presents->GetPresent(index);
}

void GiveDefaultPresent(Context& c, int n) {
    GivePresent<IPresentsManager_default>(c, n, "PresentsManager_default.instance is null for reward: ");
}

void GiveZumbrelPresent(Context& c, int n) {
    if (auto* presents = c.Find<IPresentsManager>("PresentsManager.instance is null for reward: ")) {
        presents->GetPresent(n);
        // This extra log line is why the family does not go through GivePresent.
        Log::Info(fmt::format("PRESENT INDEX: {}", n));
    }
}

void GiveDrevikPresent(Context& c, int n) {
    GivePresent<IPresentsManager_Drevik>(c, n, "PresentsManager_Drevik.instance is null for reward: ");
}

void GiveSingsZumbrelPresent(Context& c, int n) {
    GivePresent<IPresentsManager_SingsZumbrel>(c, n, "PresentsManager_SingsZumbrel.instance is null for reward: ");
}

// ---- the table ----------------------------------------------------------------------------------

struct Row {
    // Compared with the whole rewardId, so "1" does not match a longer id that begins with 1.
    std::string_view id;
    void (*pay)(Context&);
};

// Searched from top to bottom, and the first equal id ends the search, so each id should appear
// once. The numbers carry no order: "99" pays coins and "1" pays diamonds.
constexpr Row ROWS[] = {
    {"99", PayHubCoins},
    {"1", PayHubDiamonds},
    {"2", PayCourseTriple},
    {"3", PayHideAndSeekCoins},
    {"4", PayKillerCoins},
    {"5", LockBaseTenMinutes},
    {"lock_base_3_minutes", LockBaseThreeMinutes},
    {"open_laserWall", OpenLaserWall},
    {"6", StartLuckyX2},
    {"7", StartMoneyX2},
    {"StrengthReward", StartStrength},
    {"secret_reward", CompleteSecret},
    {"stealEgg_SingsZumbrel", StealEgg},
    {"stealZumbrel_SingsZumbrel", StealZumbrel},
    {"500money_plendor", PayDrevikCoins},
};

// Numbered ids: prefix + number from first to last; the present index is the number minus offset
// (the singing mode numbers its eggs from 1 and its presents from 0).
struct Family {
    std::string_view prefix;
    // The bounds are inclusive and apply to the number in the id, before offset is subtracted.
    int first, last, offset;
    void (*pay)(Context&, int presentIndex);
};

constexpr Family FAMILIES[] = {
    {"freeDefault_", 0, 3, 0, GiveDefaultPresent},
    {"freeZumbrel_", 0, 7, 0, GiveZumbrelPresent},
    {"freeDrevik_", 0, 2, 0, GiveDrevikPresent},
    {"singsZumbrel_egg", 1, 7, 1, GiveSingsZumbrelPresent},
};

}  // namespace

// Reads the present index from a numbered id, or gives nullopt if the id does not belong to the
// family. With prefix "singsZumbrel_egg", range 1 to 7 and offset 1, "singsZumbrel_egg3" leaves
// "3" and yields 2, while "singsZumbrel_egg8" is out of range.
std::optional<int> PresentIndex(std::string_view id, std::string_view prefix, int first, int last, int offset) {
    if (!id.starts_with(prefix)) return std::nullopt;
    std::string_view digits = id.substr(prefix.size());
    // A prefix with no number after it is refused, and so is a number padded with a leading zero:
    // "freeDefault_0" passes, "freeDefault_00" does not.
    if (digits.empty() || (digits.size() > 1 && digits.front() == '0')) return std::nullopt;
    int value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // from_chars stops at the first character that is no digit and still reports success, so the
    // end position is checked too; without that "freeDefault_1x" would pass as 1. A number too
    // large for int comes back as an error.
    if (error != std::errc() || end != digits.data() + digits.size() || value < first || value > last)
        return std::nullopt;
    // The range check above used the number as written, so the result runs from first - offset to
    // last - offset.
    return value - offset;
}

// Pays the reward named by the request and returns whether a secret was completed by it. False
// therefore does not mean failure: a paid coin reward returns false, just like an empty or unknown
// id.
bool DispatchReward(engine::World& world, const RewardRequest& request) {
    const std::string& id = request.rewardId;
    Log::Info("Награда получена: " + id);
    if (id.empty()) {
        Log::Warning("RewardId is null or empty");
        return false;
    }
    Context context{world, request};
    for (const Row& row : ROWS) {
        if (row.id == id) {
            row.pay(context);
            // The flag is read after the handler has run; for every row but "secret_reward" it is
            // still false.
            return context.secretCompleted;
        }
    }
    for (const Family& family : FAMILIES) {
        // PresentIndex rejects a foreign prefix or an out-of-range number, so the loop moves on,
        // and an id such as "freeDrevik_3" ends at the warning below.
        if (std::optional<int> n = PresentIndex(id, family.prefix, family.first, family.last, family.offset)) {
            family.pay(context, *n);
            return false;
        }
    }
    Log::Warning("Unknown rewardId: " + id);
    return false;
}

}  // namespace services
