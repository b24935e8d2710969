// GoToURL: a button of the creature scenes advertising another app. A tap opens the app's store
// page and logs "go_game" (with "game_name") straight to the analytics SDK; the first tap for an
// app id also gives 50 diamonds and 50 tower-climb wins, remembered in the record's
// `gamesDownload`, and hides the reward marker. Two buttons of one id share one reward.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace zumbrel {

class GoToURL final : public engine::Behaviour {
public:
    static constexpr int32_t REWARD_DIAMONDS = 50;
    static constexpr int32_t REWARD_WINS = 50;

    std::string id;        // the advertised app's key in `gamesDownload`
    std::string _package;  // its package identifier on the platform's store
    engine::Ref<engine::GameObject> _offObject;  // the reward marker, shown while the reward waits

    void Action();
    // The store page of a package.
    static std::string StorePage(const std::string& package);

    void Start() override;
};

}  // namespace zumbrel
