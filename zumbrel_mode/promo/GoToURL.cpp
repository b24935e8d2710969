/*
 * Pays a one-time reward for tapping an advertised app, then opens its store page. The ids in the
 * save record's `gamesDownload` are the only memory of paid rewards: Start reads them to set the
 * marker, and Action reads them before paying and appends to them after.
 */
#include "zumbrel_mode/promo/GoToURL.h"

#include <algorithm>
#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/AnalyticsSdk.h"
#include "engine/platform/UrlOpener.h"
#include "foundation/save/YG2.h"
#include "foundation/wallets/WalletMath.h"

namespace zumbrel {
namespace {

bool Rewarded(const std::string& id) {
    const std::vector<std::string>& done = YG::YG2::saves.playerData.gamesDownload;
    return std::find(done.begin(), done.end(), id) != done.end();
}

}  // namespace

std::string GoToURL::StorePage(const std::string& package) {
    return "https://play.google.com/store/apps/details?id=" + package;
}

void GoToURL::Start() {
    if (engine::GameObject* marker = _offObject.Get()) marker->SetActive(!Rewarded(id));
}

void GoToURL::Action() {
    std::string address = StorePage(_package);
    if (!Rewarded(id)) {
        YG::PlayerData& data = YG::YG2::saves.playerData;
        data.wallet.diamonds = foundation::AddToBalance(data.wallet.diamonds, REWARD_DIAMONDS);
        data.winDrevikBalance = foundation::AddToBalance(data.winDrevikBalance, REWARD_WINS);
        // Recorded before the save, so the balances and the id that blocks a second payment are
        // stored together.
        data.gamesDownload.push_back(id);
        YG::YG2::SaveProgress();
        // Every button of this app loses its marker: the reward is had.
        for (GoToURL* button : world().FindObjectsOfType<GoToURL>(true))
            if (button->id == id)
                if (engine::GameObject* marker = button->_offObject.Get()) marker->SetActive(false);
        engine::Log::Info("GO TO GAME COMPLETE", this);
    }
    // Runs on each tap, rewarded or not; only the block above is limited to the first.
    world().GetSystem<engine::UrlOpener>().OpenURL(address);
    const std::array<engine::AnalyticsParameter, 1> parameters{engine::AnalyticsParameter{"game_name", _package}};
    std::string error;
    // A failed log entry costs only a warning: the reward and the page opening are already done.
    if (!world().GetSystem<engine::AnalyticsSdk>().LogEvent("go_game", parameters, &error))
        engine::Log::Warning("[GoToURL] go_game was not logged: " + error, this);
}

}  // namespace zumbrel
