/*
 * Adds the hub's payment to the shared review prompt, which calls PayReward on a sent review. The
 * diamonds are paid first and depend on nothing in the scene; the clothing item follows if it can
 * be given.
 */
#include "services/rewards/ReviewManager.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "foundation/save/YG2.h"
#include "foundation/targets/RewardTargets.h"
#include "foundation/wallets/ValueSystem.h"

namespace services {

void ReviewManager::Awake() {
    instance = this;
    // This override replaces the base version, so it has to call it for the prompt to start
    // hidden.
    ReviewPrompt::Awake();
}

void ReviewManager::PayReward() {
    foundation::ValueSystem::AddBalance(REVIEW_DIAMONDS, foundation::ValueType::Diamond);
    IClothManager* clothes = FindInScene<IClothManager>(world());
    if (!clothes) {
        engine::Log::Warning("[Review] ClothManager is missing: cloth 4 of the review reward was not granted", this);
        return;
    }
    // An item already owned is neither added twice nor saved again; the diamonds above are paid
    // regardless.
    if (clothes->HasCloth(REVIEW_CLOTH)) return;
    clothes->AddCloth(REVIEW_CLOTH, false);
    // Adding a cloth does not save; this save carries it to the device.
    YG::YG2::SaveProgress();
}

}  // namespace services
