// Meme: one of the figures hidden round the hub. Touched by the real player (while it can be
// picked up) it is recorded as found; a found figure stays visible on later visits or is hidden
// there, as the figure says.
#pragma once

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace hub {

class Meme final : public engine::Behaviour {
public:
    int id = 0;
    std::string memeName;  // the same in every language
    bool isActive = false;  // stays visible once found
    bool canPickup = true;
    bool isSave = false;  // found
    engine::AudioClipPtr _pickupClip;

    // Applies the saved state: a found figure shows when isActive and hides otherwise.
    void Check();

    void Start() override { Check(); }
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace hub
