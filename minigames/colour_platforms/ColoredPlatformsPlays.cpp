/*
 * Lays the tile grid once, then runs a loop of coroutines: SetColor counts down and picks
 * currentColor, StartTimer names it and sends the bots, and HideWrongPlatforms removes the other
 * tiles, restores them and, through UpdateColorPlatforms, starts SetColor again. Colours are
 * compared by their address in colorsData, so that vector must not reallocate meanwhile. Bot moves
 * wait in coroutines of their own, and botPhase_ drops those overtaken by a newer one. Update only
 * steers the floor marker.
 */
#include "minigames/colour_platforms/ColoredPlatformsPlays.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSystem.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/save/YG2.h"
#include "foundation/texts/TextLanguage.h"
#include "foundation/texts/UTF.h"
#include "hub_character/Player.h"
#include "hub_character/PlayersManager.h"
#include "minigames/colour_platforms/ArrowTarget.h"
#include "minigames/colour_platforms/ColorPlatform.h"
#include "minigames/colour_platforms/ProcessingPlatforms.h"

namespace minigames {

namespace {
constexpr float kHoleProbe = 3;  // metres looked down for a floor under a bot

// The countdown loops subtract the frame time before printing, so the last value can fall below
// zero; the clamp shows it as 0.
std::string Seconds(float t) { return fmt::format("{:.0f}", std::max(0.0f, t)); }
}  // namespace

void ColoredPlatformsPlays::Awake() { instance = this; }

void ColoredPlatformsPlays::StartPlays() {
    Plays::StartPlays();
    CreatePlatforms(dimensions.length, dimensions.width);
}

void ColoredPlatformsPlays::CreatePlatforms(int length, int width) {
    const engine::Transform* anchor = _platformPoint ? _platformPoint.Get() : transform();
    const engine::Vector3 origin = anchor->GetPosition();
    const engine::Vector3 base = origin + anchor->Forward() * offset;
    const float step = offset + 1;
    for (int i = 0; i < length; ++i)
        for (int j = 0; j < width; ++j) {
            // Centres the rows on base: five rows at the default step of 1.1 lie at -2.2, -1.1, 0,
            // 1.1 and 2.2 from it.
            const float z = base.z + step * (float(i) - float(length - 1) / 2);
            // Drops rows level with or behind the anchor. With the anchor at z 0 facing +z, base
            // is 0.1 and the rows fall at -2.1, -1.0, 0.1, 1.2 and 2.3, so three of five remain.
            if (z <= origin.z) continue;
            const float x = base.x + step * (float(j) - float(width - 1) / 2);
            if (!platformTemplate) continue;
            engine::GameObject* tile = world().Instantiate(platformTemplate, {x, base.y, z}, engine::Quaternion{1, 0, 0, 0});
            if (auto* platform = tile ? tile->GetComponent<ColorPlatform>() : nullptr) platforms.emplace_back(platform);
        }
    // The bots walk the tiles: the navigation mesh is laid again now that they exist.
    world().GetSystem<engine::NavMeshSystem>().BakeScene();
    UpdateColorPlatforms();
}

void ColoredPlatformsPlays::UpdateColorPlatforms() {
    if (!colorsData.empty()) {
        engine::Random& random = engine::Random::Shared();
        for (const auto& ref : platforms) {
            ColorPlatform* tile = ref.Get();
            if (!tile) continue;
            const ColorData& entry = colorsData[size_t(random.Range(0, int(colorsData.size())))];
            // The list gathers colours across cycles without duplicates and is not emptied here,
            // so it may hold colours that no tile carries now; PickTargetColor filters those out.
            if (std::find(existingColors.begin(), existingColors.end(), &entry) == existingColors.end())
                existingColors.push_back(&entry);
            tile->SetData(entry);
        }
    }
    cycle_ = StartCoroutine(SetColor());
    SetNPCFinish();
}

// Each colour enters the draw once however many tiles show it: with red on 20 tiles and blue on
// one, both have an even chance.
const ColorData* ColoredPlatformsPlays::PickTargetColor() {
    std::vector<const ColorData*> present;
    for (const ColorData* c : existingColors)
        for (const auto& ref : platforms)
            if (ref && ref->colorData == c) {
                present.push_back(c);
                break;
            }
    if (present.empty()) return nullptr;
    return present[size_t(engine::Random::Shared().Range(0, int(present.size())))];
}

std::string ColoredPlatformsPlays::Instruction(const ColorData& colour) {
    const std::string name = foundation::UTF::ReadLanguageDirectory(colour.colorName);
    switch (foundation::DeviceTextLanguage()) {
        case foundation::TextLanguage::Russian: return "Встаньте на " + name + " цвет";
        case foundation::TextLanguage::Turkish: return name + " renkte durun";
        case foundation::TextLanguage::English: break;
    }
    return "Stand on the " + name + " color";
}

engine::Routine ColoredPlatformsPlays::SetColor() {
    if (auto* panel = _panelTimeToNextColor.Get()) panel->SetActive(true);
    if (auto* t = _timerToNextColor.Get()) t->gameObject()->SetActive(false);
    co_await engine::WaitForSeconds(kAnnounceSeconds);
    if (auto* t = _timerToNextColor.Get()) t->gameObject()->SetActive(true);
    float t = timeToNextColor;
    while (t > 0) {
        t -= Time().deltaTime;
        if (auto* label = _timerToNextColor.Get()) label->SetText(Seconds(t));
        co_await engine::NextFrame();
    }
    // Must be set before StartTimer, which reads it for the texts and the bots. It is null when no
    // tile has a colour; the texts then stay unchanged and the bots get no new goal.
    currentColor = PickTargetColor();
    if (auto* panel = _panelTimeToNextColor.Get()) panel->SetActive(false);
    cycle_ = StartCoroutine(StartTimer());
}

engine::Routine ColoredPlatformsPlays::StartTimer() {
    if (auto* panel = _panelTimeToHide.Get()) panel->SetActive(true);
    float t = timeToHide;
    _updateArrow = true;
    // Places the marker under the player at the start of the phase, so that it glides out from
    // there.
    if (ArrowTarget* arrow = arrowTarget.Get()) arrow->SetSpawnPosition();
    SetNPCTarget();
    if (currentColor) {
        if (auto* label = _colorName.Get()) label->SetText(Instruction(*currentColor));
        if (auto* image = _colorImage.Get()) image->color = currentColor->color;
    }
    while (t > 0) {
        t -= Time().deltaTime;
        if (auto* label = _timerToHide.Get()) label->SetText(Seconds(t));
        co_await engine::NextFrame();
    }
    if (auto* panel = _panelTimeToHide.Get()) panel->SetActive(false);
    cycle_ = StartCoroutine(HideWrongPlatforms());
}

engine::Routine ColoredPlatformsPlays::HideWrongPlatforms() {
    // The tiles must be gone before DropBotsOverHoles casts its rays, or they would still count as
    // floor. Clearing _updateArrow keeps the next Update from showing the marker again.
    HidePlatforms();
    _updateArrow = false;
    if (ArrowTarget* arrow = arrowTarget.Get()) arrow->ArrowState(false);
    DropBotsOverHoles();
    co_await engine::WaitForSeconds(kHiddenSeconds);
    ShowPlatforms();
}

void ColoredPlatformsPlays::HidePlatforms() {
    // Compares entries, not tints: two palette entries of equal colour still count as different.
    for (const auto& ref : platforms)
        if (ColorPlatform* tile = ref.Get(); tile && tile->colorData != currentColor) tile->gameObject()->SetActive(false);
}

void ColoredPlatformsPlays::ShowPlatforms() {
    for (const auto& ref : platforms)
        if (ColorPlatform* tile = ref.Get()) tile->gameObject()->SetActive(true);
    UpdateColorPlatforms();
}

void ColoredPlatformsPlays::SetNPCFinish() {
    const engine::Transform* f = finish.Get();
    if (!f) return;
    for (const auto& ref : hub::PlayersManager::GetAllPlayers())
        if (hub::Player* p = ref.Get(); p && !p->thisRealPlayer) SendBot(*p, f->GetPosition(), kFinishMaxWait);
}

void ColoredPlatformsPlays::SetNPCTarget() {
    for (const auto& ref : hub::PlayersManager::GetAllPlayers()) {
        hub::Player* p = ref.Get();
        if (!p || p->thisRealPlayer) continue;
        if (ColorPlatform* tile = ProcessingPlatforms::FindNearestPlatform(p->transform()->GetPosition(), currentColor))
            SendBot(*p, tile->GetRandomPointInBox(), kTileMaxWait);
    }
}

void ColoredPlatformsPlays::SendBot(hub::Player& bot, engine::Vector3 point, float maxWait) {
    StartCoroutine(SendBotLater(&bot, point, engine::Random::Shared().Range(0.0f, maxWait)));
}

// Example: a send to the finish takes number 7 and a later send to a tile takes 8. When the first
// wait ends, the counter reads 8, so number 7 quits without moving the bot.
engine::Routine ColoredPlatformsPlays::SendBotLater(engine::Ref<hub::Player> bot, engine::Vector3 point, float wait) {
    // Each send belongs to the phase that made it: a later phase's send wins.
    const uint64_t phase = ++botPhase_[bot.Get()];
    co_await engine::WaitForSeconds(wait);
    // The bot is looked up again because it may have disappeared during the wait.
    hub::Player* p = bot.Get();
    if (!p || botPhase_[p] != phase) co_return;
    if (engine::NavMeshAgent* agent = p->agent.Get(); agent && agent->enabled()) agent->SetDestination(point);
}

void ColoredPlatformsPlays::DropBotsOverHoles() {
    for (const auto& ref : hub::PlayersManager::GetAllPlayers()) {
        hub::Player* p = ref.Get();
        if (!p || p->thisRealPlayer) continue;
        // Starting half a metre up keeps the ray's origin out of the floor; the 3 m probe thus
        // reaches 2.5 m below the bot's position. Triggers are ignored, so a trigger volume under
        // the grid is not taken for floor.
        const engine::Vector3 at = p->transform()->GetPosition() + engine::Vector3{0, 0.5f, 0};
        if (!engine::Physics::Raycast(world(), at, {0, -1, 0}, kHoleProbe, engine::Physics::kDefaultRaycastLayers,
                                      engine::QueryTriggerInteraction::Ignore))
            p->TeleportToSpawn();
    }
}

void ColoredPlatformsPlays::Update() { ArrowHolder(); }

void ColoredPlatformsPlays::ArrowHolder() {
    // Players with a recorded win get no marker.
    if (YG::YG2::saves.playerData.winCount > 0 || !_updateArrow) return;
    hub::PlayersManager* registry = hub::PlayersManager::instance.Get();
    hub::Player* real = registry ? registry->realPlayer.Get() : nullptr;
    if (!real) return;
    ColorPlatform* nearest = ProcessingPlatforms::FindNearestPlatform(real->transform()->GetPosition(), currentColor);
    SetArrowTarget(nearest ? nearest->transform() : nullptr);
}

void ColoredPlatformsPlays::SetArrowTarget(engine::Transform* target) {
    ArrowTarget* arrow = arrowTarget.Get();
    if (!arrow) return;
    // ArrowHolder calls this every frame, so only a change of target is logged.
    if (target != arrowGoal_.Get()) engine::Log::Info("Update arrow", this);
    arrowGoal_ = target;
    // Shown before SetTarget, because a null target hides the marker again and that must have the
    // last word.
    arrow->ArrowState(true);
    arrow->SetTarget(target);
}

}  // namespace minigames
