// Build index 1: the start scene, loaded once after boot. A menu with one button per mode (each a
// SetScene with its build index) over the hub-era scene kit, so the settings page is at hand.
#pragma once

namespace engine {
class World;
}

namespace scenes {

// The modes the start scene offers, in menu order: build index and the text key of the label.
struct StartMenuEntry {
    int buildIndex;
    const char* labelKey;
};
inline constexpr StartMenuEntry kStartMenu[] = {
    {2, "modeHub"},      {3, "modeHideAndSeek"}, {4, "modePogo"},    {5, "modeBicycle"},  {6, "modeKiller"},
    {12, "modeUmbrella"}, {15, "modeZumbrel"},   {16, "modeDrevik"}, {21, "modeSinging"}, {22, "modeCompetition"},
    {17, "modeColourPlatforms"}, {18, "modeLuckyBlocks"},
};

void BuildStartScene(engine::World& world);

}  // namespace scenes
