// ClothGroup: one switchable piece of a dressed model (an outfit on one body, the sneakers, a face,
// a hairdo) whose objects sit on different parts of the figure so that they follow its pose. The
// group's own object is the switch: its members are active exactly while it is.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace hub {

class ClothGroup : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> members;  // built inactive; shown with the group

    void OnEnable() override { SetMembers(true); }
    void OnDisable() override { SetMembers(false); }

private:
    void SetMembers(bool active);
};

}  // namespace hub
