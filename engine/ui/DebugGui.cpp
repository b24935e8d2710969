#include "engine/ui/DebugGui.h"

#include <algorithm>

namespace engine {

void DebugGuiSystem::Register(DebugGuiDrawer* drawer) {
    if (drawer && std::find(drawers_.begin(), drawers_.end(), drawer) == drawers_.end()) drawers_.push_back(drawer);
}

void DebugGuiSystem::Unregister(DebugGuiDrawer* drawer) {
    auto it = std::find(drawers_.begin(), drawers_.end(), drawer);
    if (it == drawers_.end()) return;
    // During a Draw the walk holds indices, so the place is left empty and closed afterwards.
    if (drawing_)
        *it = nullptr;
    else
        drawers_.erase(it);
}

int DebugGuiSystem::drawerCount() const {
    return int(std::count_if(drawers_.begin(), drawers_.end(), [](DebugGuiDrawer* d) { return d != nullptr; }));
}

void DebugGuiSystem::Draw(DebugGui& gui) {
    drawing_ = true;
    for (size_t i = 0, n = drawers_.size(); i < n; ++i)
        if (DebugGuiDrawer* d = drawers_[i]) d->OnDebugGui(gui);
    drawing_ = false;
    std::erase(drawers_, nullptr);
}

}  // namespace engine
