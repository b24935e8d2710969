// RebirthLevel: one step of the rebirth track (data/zumbrel/rebirth.json): the creatures that must
// stand on the real player's base, and what the rebirth gives for good.
#pragma once

#include <cstdint>
#include <vector>

#include "zumbrel_mode/creatures/Zumbrel.h"
#include "zumbrel_mode/items/Item.h"

namespace zumbrel {

struct RebirthLevel {
    int32_t level = 0;              // the saved `level_zumbrel` names the current level by this number
    float multiplierMoney = 0;      // added to the saved multiplier when above 1
    int32_t addMoney = 0;           // coins given after the wallet is emptied
    int32_t addLaserWallTime = 0;   // seconds added to the base lock's length
    int32_t needMoney = 0;          // the goal the panel's money bar shows (not required)
    std::vector<ZumbrelPtr> needZumbrels;  // must stand on the base; an empty entry counts as present
    std::vector<ItemPtr> giveItem;         // hand-held items given; empty entries are skipped
    bool addNewFloor = false;       // opens the base's second floor
};

}  // namespace zumbrel
