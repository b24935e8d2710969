// Build indices of the game's scenes. Buttons, portals and return-home buttons load scenes by
// these numbers, so they never change.
#pragma once

namespace scenes {

enum class SceneIndex : int {
    Boot = 0,
    Start = 1,
    Hub = 2,
    HideAndSeek = 3,
    PogoCourse1 = 4,
    BicycleCourse1 = 5,
    KillerLobby = 6,
    KillerArena = 7,
    PogoCourse2 = 8,
    PogoCourse3 = 9,
    BicycleCourse2 = 10,
    BicycleCourse3 = 11,
    UmbrellaCourse1 = 12,
    UmbrellaCourse2 = 13,
    UmbrellaCourse3 = 14,
    Zumbrel = 15,
    Drevik = 16,
    ColourPlatforms = 17,
    LuckyBlocks = 18,
    DrevikTall = 19,
    Reserved20 = 20,
    SingingZumbrel = 21,
    ZumbrelCompetition = 22,
};

inline constexpr int kSceneCount = 23;

constexpr int ToInt(SceneIndex i) { return static_cast<int>(i); }

}  // namespace scenes
