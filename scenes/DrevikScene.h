// The tower climbs: build index 16 (the first tower, 30 m) and 19 (the tall tower, 50 m, open
// from 3 wins). The player starts at the origin looking along +z with the main ladder straight
// ahead; its top holds the finish.
#pragma once

namespace engine {
class World;
}

namespace scenes {

struct DrevikTowerLayout {
    float height = 30;  // metres of the main ladder
};

void BuildDrevikTower(engine::World& world, const DrevikTowerLayout& layout);
void BuildDrevikScene(engine::World& world);      // build index 16
void BuildDrevikTallScene(engine::World& world);  // build index 19

}  // namespace scenes
