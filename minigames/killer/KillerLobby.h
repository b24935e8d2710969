// KillerLobby: the killer lobby's portals, refreshed when the lobby starts and after each upgrade.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace minigames {

class TeleportToKillerLocation;

class KillerLobby : public engine::Behaviour {
public:
    inline static engine::Ref<KillerLobby> manager;

    std::vector<engine::Ref<TeleportToKillerLocation>> portals;

    void UpdatePortalView();

    void Awake() override { manager = this; }
    void Start() override { UpdatePortalView(); }
};

}  // namespace minigames
