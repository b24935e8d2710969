// ColoredPlatformsPlays: the floor-is-lava game on a grid of coloured tiles. The cycle: a 3 s
// pause, the next-colour countdown, then the target colour is named and everyone runs to a tile of
// it (a floor marker guides a new player, the bots run too), every other tile vanishes for 3 s,
// the tiles come back in new colours and the bots walk to the finish until the next colour.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/World.h"
#include "minigames/colour_platforms/ColorData.h"
#include "minigames/colour_platforms/Core.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace hub {
class Player;
}

namespace minigames {

class ArrowTarget;
class ColorPlatform;

class ColoredPlatformsPlays : public Plays {
public:
    static constexpr float kAnnounceSeconds = 3;  // pause before the next-colour countdown
    static constexpr float kHiddenSeconds = 3;    // the wrong tiles stay away this long
    static constexpr float kFinishMaxWait = 1.5f;  // a bot sets off for the finish within this
    static constexpr float kTileMaxWait = 3.5f;    // and for its tile within this

    inline static engine::Ref<ColoredPlatformsPlays> instance;

    engine::Ref<engine::Transform> finish;
    std::vector<ColorData> colorsData;  // the palette (never resized once the game runs)
    const ColorData* currentColor = nullptr;
    Dimensions dimensions;
    float timeToNextColor = 3;
    float timeToHide = 5;
    std::vector<engine::Ref<ColorPlatform>> platforms;
    std::vector<const ColorData*> existingColors;
    engine::Ref<engine::Text> _timerToNextColor;
    engine::Ref<engine::Text> _colorName;
    engine::Ref<engine::Image> _colorImage;
    engine::Ref<engine::Text> _timerToHide;
    engine::Ref<engine::GameObject> _panelTimeToNextColor;
    engine::Ref<engine::GameObject> _panelTimeToHide;
    engine::Ref<engine::Transform> _platformPoint;
    engine::Prefab platformTemplate;
    engine::Ref<ArrowTarget> arrowTarget;
    bool _updateArrow = false;
    float offset = 0.1f;

    void StartPlays() override;
    void CreatePlatforms(int length, int width);
    void UpdateColorPlatforms();
    void SetNPCTarget();
    void SetNPCFinish();
    void ArrowHolder();
    void SetArrowTarget(engine::Transform* target);
    void HidePlatforms();
    void ShowPlatforms();
    // The target colour of a cycle: one of the used colours that a tile carries now.
    const ColorData* PickTargetColor();
    // The instruction naming `colour` for the player's language.
    static std::string Instruction(const ColorData& colour);

    void Awake() override;
    void Update() override;

private:
    engine::Routine SetColor();
    engine::Routine StartTimer();
    engine::Routine HideWrongPlatforms();
    // Sends a bot toward `point` after a random wait of up to `maxWait` seconds.
    void SendBot(hub::Player& bot, engine::Vector3 point, float maxWait);
    engine::Routine SendBotLater(engine::Ref<hub::Player> bot, engine::Vector3 point, float wait);
    // Bots walk on the navigation mesh, which a vanished tile does not change: a bot left over a
    // hole falls back to the spawn area as the real player would.
    void DropBotsOverHoles();

    std::unordered_map<const hub::Player*, uint64_t> botPhase_;
    engine::RoutineHandle cycle_;
    engine::Ref<engine::Transform> arrowGoal_;
};

}  // namespace minigames
