/*
 * Keeps one instance across scenes: the one that claims the slot in Awake resets its timers in
 * Start, while a duplicate does neither.
 */
#include "services/ads/AdvManager.h"

#include "engine/core/PersistentInstance.h"

namespace services {

void AdvManager::Awake() { isDuplicate_ = !engine::ClaimPersistentInstance(instance, this); }

void AdvManager::Start() {
    if (!isDuplicate_) ResetTimer();
}

void AdvManager::OnDestroy() {
    // Only the holder of the slot clears it, so destroying a duplicate leaves the live reference
    // in place.
    if (!isDuplicate_ && instance.Get() == this) instance = nullptr;
}

void AdvManager::ResetTimer() {
    stopAdv = false;
    sceneActiveTime_ = 0;
    _lastAdvDelay = 0;
    _timeTime = 0;
}

}  // namespace services
