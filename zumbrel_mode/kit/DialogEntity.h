// DialogEntity: a stand of the creature scenes that opens an interface page when the player uses
// it (a shop, an information board). Pages are opened through the creature scenes' page manager,
// or, with `oldSystem`, through the hub-era one.
#pragma once

#include <string>

#include "zumbrel_mode/kit/Interaction_Zumbrel.h"

namespace zumbrel {

class DialogEntity : public Interaction_Zumbrel {
public:
    std::string pageName;   // the page opened
    bool oldSystem = false;  // open it through PageManager instead of PageManager_Zumbrel

    void Action(Player_Zumbrel* player) override;
};

}  // namespace zumbrel
