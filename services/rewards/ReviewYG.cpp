/*
 * Supplies only the payment; the base class decides when it is due.
 */
#include "services/rewards/ReviewYG.h"

#include "foundation/wallets/ValueSystem.h"

namespace services {

void ReviewYG::PayReward() { foundation::ValueSystem::AddBalance(REVIEW_DIAMONDS, foundation::ValueType::Diamond); }

}  // namespace services
