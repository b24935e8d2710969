/*
 * Restores a figure's found state from the saved id list and turns a touch by the real player into
 * a recorded find. On a touch the manager records the id and saves first, and the notice follows,
 * so its count already includes this find.
 */
#include "hub_world/memes/Meme.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "foundation/kit/NotificationManager.h"
#include "foundation/kit/UISound.h"
#include "foundation/pickups/HideTrigger.h"
#include "foundation/save/YG2.h"
#include "hub_world/memes/MemeManager.h"

namespace hub {

void Meme::Check() {
    const std::vector<int32_t>& found = YG::YG2::saves.playerData.memes;
    // An id missing from the save leaves the object's active state as the scene set it.
    if (std::find(found.begin(), found.end(), id) == found.end()) return;
    isSave = true;
    gameObject()->SetActive(isActive);
}

void Meme::OnTriggerEnter(engine::Collider& other) {
    if (!canPickup || !foundation::HideTrigger::IsRealPlayer(other)) return;
    MemeManager* manager = MemeManager::instance.Get();
    if (!manager) return;
    manager->AddMeme(id);
    int count = int(YG::YG2::saves.playerData.memes.size());
    foundation::NotificationManager::SetNotification(MemeManager::FoundText(memeName, count), manager->icon,
                                                     foundation::MessageType::Default);
    if (_pickupClip)
        if (foundation::UISound* sound = foundation::UISound::manager.Get()) sound->PlaySound(_pickupClip, false);
}

}  // namespace hub
