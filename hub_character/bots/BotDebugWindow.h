// BotDebugWindow: the developer window of the hub's bots (F3 shows or hides it; hidden at first).
// It sends the locomotion bot to the real player, back to where it started or to a stop, and
// fires the three emotes (fun, aggressive, friendly) on the wanderer nearest the real player,
// with what each bot is doing now. The emotes keep their own cooldowns: a refused one changes
// nothing.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/DebugGui.h"

namespace hub {

class NPC;
class NPCController;

class BotDebugWindow final : public engine::Behaviour, public engine::DebugGuiDrawer {
public:
    static constexpr int kWindowId = 2;

    bool showGUI = false;
    engine::Rect windowRect{820, 10, 450, 270};
    engine::Ref<NPCController> locomotionBot;
    engine::Vector3 botHome{0, 0, 0};  // where the locomotion bot is sent back to
    std::vector<engine::Ref<NPC>> wanderers;

    // The live wanderer nearest the real player (or nearest the origin without one); null when none.
    NPC* NearestWanderer() const;
    // Sends the locomotion bot straight to `point` (the origin stops it).
    void SendBot(engine::Vector3 point);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDebugGui(engine::DebugGui& gui) override;

private:
    std::string BotLine() const;
};

}  // namespace hub
