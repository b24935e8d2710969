// SetScene: the component behind a button that opens a scene by build index (mode buttons,
// portals, return-home buttons). Entering the hub, the Zumbrel mode, the Drevik climb and the
// singing mode is reported to analytics as "Game_Morvale", "Game_StealAZumbrel", "Game_Drevik" and
// "Game_SingsZumbrel".
#pragma once

#include "engine/core/Component.h"

namespace foundation {

class SetScene final : public engine::Behaviour {
public:
    int scene = 0;  // build index to open

    // The analytics name sent when `buildIndex` is opened, or nullptr for a scene without one.
    static const char* AnalyticsNameFor(int buildIndex);

    // Bound to the button: reports the scene when it has a name, then loads it in place of the
    // current one (at the end of the frame). An index outside the build logs an error and neither
    // reports nor loads.
    void OpenScene();
};

}  // namespace foundation
