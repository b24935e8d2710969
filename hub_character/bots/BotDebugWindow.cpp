/*
 * Draws the bots' window and turns its buttons into calls on the bots. OnEnable and OnDisable
 * bracket the time the debug GUI system knows the window, Update flips showGUI, and OnDebugGui
 * draws only while that flag is set. Nothing about the bots is cached here: the nearest wanderer
 * and the status texts are worked out again on every draw.
 */
#include "hub_character/bots/BotDebugWindow.h"

#include <fmt/format.h>

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "hub_character/Player.h"
#include "hub_character/PlayerState.h"
#include "hub_character/PlayersManager.h"
#include "hub_character/bots/NPC.h"
#include "hub_character/bots/NPCController.h"

namespace hub {
namespace {

const engine::Color kBusy{1, 0.65f, 0.2f, 1};

std::string PointText(engine::Vector3 p) { return fmt::format("({:.1f}, {:.1f}, {:.1f})", p.x, p.y, p.z); }

// Falls back to the object's name when the bot has no Player, no nickname label or an empty label.
std::string NameOf(const NPC& npc) {
    const Player* player = npc.gameObject()->GetComponent<Player>();
    const engine::Text* label = player ? player->nickname.Get() : nullptr;
    return label && !label->text().empty() ? label->text() : npc.gameObject()->name;
}

}  // namespace

void BotDebugWindow::OnEnable() { world().GetSystem<engine::DebugGuiSystem>().Register(this); }

void BotDebugWindow::OnDisable() { world().GetSystem<engine::DebugGuiSystem>().Unregister(this); }

void BotDebugWindow::Update() {
    if (world().GetSystem<engine::Input>().GetKeyDown(engine::KeyCode::F3)) showGUI = !showGUI;
}

NPC* BotDebugWindow::NearestWanderer() const {
    const engine::Vector3 from = PlayersManager::GetRealPlayerPosition();
    NPC* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const engine::Ref<NPC>& ref : wanderers) {
        NPC* npc = ref.Get();
        // References to destroyed bots and inactive bots are passed over, so the list needs no
        // upkeep when one goes.
        if (!npc || !npc->gameObject()->activeInHierarchy()) continue;
        const engine::Vector3 offset = npc->transform()->GetPosition() - from;
        // Squared distance is enough for comparing and saves a root: an offset of (3, 0, 4) gives
        // 25. On a tie the earlier bot in the list stays.
        const float d = glm::dot(offset, offset);
        if (d < best) {
            best = d;
            nearest = npc;
        }
    }
    return nearest;
}

void BotDebugWindow::SendBot(engine::Vector3 point) {
    // With withoutTimeOut true, _SetTarget skips its random wait, so the 0 for maxTimeWait is not
    // used.
    if (NPCController* bot = locomotionBot.Get()) bot->SetTarget(point, true, false, 0);
}

std::string BotDebugWindow::BotLine() const {
    const NPCController* bot = locomotionBot.Get();
    if (!bot) return "Locomotion bot: none";
    const PlayerState* state = bot->gameObject()->GetComponent<PlayerState>();
    // Running is tested first because OnlyRun bots set isRunning without clearing isWalking.
    const char* pace = !state ? "" : state->isRunning ? ", running" : state->isWalking ? ", walking" : ", standing";
    const bool target = bot->target != engine::Vector3{0, 0, 0};
    // distanceToTarget is the value from the bot's last TargetHandler call, not measured here.
    return fmt::format("Locomotion bot at {}{}; target {}", PointText(bot->transform()->GetPosition()), pace,
                       target ? fmt::format("{}, {:.1f} m", PointText(bot->target), bot->distanceToTarget) : "none");
}

void BotDebugWindow::OnDebugGui(engine::DebugGui& gui) {
    if (!showGUI) return;
    if (gui.BeginWindow(kWindowId, windowRect, "Hub bots")) {
        gui.Label(BotLine());
        gui.BeginHorizontal();
        const bool toPlayer = gui.Button("Bot to the player");
        const bool home = gui.Button("Bot home");
        const bool stop = gui.Button("Bot stop");
        gui.EndHorizontal();
        // The presses are collected first and acted on once the row is closed. A zero position,
        // from a missing registry or an unset botHome, stops the bot just as the stop button does.
        if (toPlayer) SendBot(PlayersManager::GetRealPlayerPosition());
        if (home) SendBot(botHome);
        if (stop) SendBot({0, 0, 0});

        gui.Space(8);
        NPC* npc = NearestWanderer();
        if (!npc) {
            gui.Label("No wanderer");
        } else {
            // The same two flags make Fun, Aggressive and Friendly refuse, so the busy colour
            // means a press will do nothing.
            const bool blocked = npc->isAggressiveCooldown || npc->isMethodCooldown;
            // Offended is tested before resting since Aggressive starts both cooldowns and the
            // offended one lasts longer.
            gui.Label(fmt::format("Nearest wanderer: {}{}{}", NameOf(*npc), npc->isFollowingPlayer ? ", following you" : "",
                                  npc->isAggressiveCooldown ? ", offended" : npc->isMethodCooldown ? ", resting" : ""),
                      {.color = blocked ? kBusy : engine::Color::White()});
            gui.BeginHorizontal();
            const bool fun = gui.Button("Fun");
            const bool aggressive = gui.Button("Aggressive");
            const bool friendly = gui.Button("Friendly");
            gui.EndHorizontal();
            if (fun) npc->Fun();
            if (aggressive) npc->Aggressive();
            if (friendly) npc->Friendly();
        }
    }
    // Called even when BeginWindow returns false, so the begin and end calls stay paired.
    gui.EndWindow();
}

}  // namespace hub
