/*
 * Adds to and takes from the currency balances kept in the save record, then refreshes the labels
 * that show them. Both directions find their number through BalanceField and change it through
 * AddToBalance. Crediting also saves the record, while spending leaves the save to others.
 */
#include "foundation/wallets/ValueSystem.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "foundation/kit/Notices.h"
#include "foundation/save/YG2.h"
#include "foundation/wallets/SessionData.h"
#include "foundation/wallets/WalletMath.h"

namespace foundation {

// The pointer leads straight into the live record, so writing through it changes the balance. Win
// has no field here and gives nullptr, which callers must check.
int32_t* ValueSystem::BalanceField(ValueType type) {
    YG::SavesYG& s = YG::YG2::saves;
    switch (type) {
        case ValueType::Coin: return &s.playerData.balance;
        case ValueType::Diamond: return &s.playerData.diamond;
        case ValueType::DefaultUpgradeBox: return &s.killer.defaultUpgradeBox;
        case ValueType::AdvancedUpgradeBox: return &s.killer.advancedUpgradeBox;
        case ValueType::Win: break;
    }
    return nullptr;
}

// A type without a field changes nothing, yet a line is still logged, with 0 before and after.
void ValueSystem::Credit(int32_t amount, ValueType type) {
    int32_t before = 0;
    int32_t after = 0;
    if (int32_t* field = BalanceField(type)) {
        before = *field;
        *field = AddToBalance(*field, amount);
        after = *field;
    }
    engine::Log::Info(BalanceChangeLine(before, after, '+', amount));
}

void ValueSystem::AddBalance(int32_t amount, ValueType type) {
    if (ValueSystem* self = instance.Get()) {
        self->_AddBalance(amount, type);
        return;
    }
    engine::Log::Warning("[ValueSystem] The scene holds no ValueSystem; the record is credited without it");
    Credit(amount, type);
    SessionData::Save(false);
}

bool ValueSystem::SubstractionBalance(int32_t amount, ValueType type) {
    if (ValueSystem* self = instance.Get()) return self->_SubstractionBalance(amount, type);
    // Unlike a credit, a spend is refused without an instance, and false tells the caller that
    // nothing was taken.
    engine::Log::Error("[ValueSystem] The scene holds no ValueSystem; nothing is spent");
    return false;
}

void ValueSystem::_AddBalance(int32_t amount, ValueType type) {
    Credit(amount, type);
    UpdateBalance();
    Notices::PlaySound(InterfaceSound::GetMoney);
    SessionData::Save(false);
}

bool ValueSystem::_SubstractionBalance(int32_t amount, ValueType type) {
    int32_t* field = BalanceField(type);
    if (!field) return false;
    // A balance equal to the price is enough: 50 for a price of 50 passes and leaves 0.
    if (*field < amount) {
        Notices::PlaySound(InterfaceSound::Error);
        return false;
    }
    // Kept for the log line, as the next step overwrites the field. There the amount is widened to
    // 64 bits before the minus, because negating the lowest 32-bit value would overflow.
    int32_t before = *field;
    *field = AddToBalance(*field, -int64_t(amount));
    engine::Log::Info(BalanceChangeLine(before, *field, '-', amount), this);
    UpdateBalance();
    Notices::PlaySound(InterfaceSound::Buy);
    return true;
}

// Labels are optional: an empty reference is skipped. Box counts get a leading "x", so 3 shows as
// "x3".
void ValueSystem::UpdateBalance() {
    const YG::SavesYG& s = YG::YG2::saves;
    if (engine::Text* t = _balanceView.Get()) t->SetText(std::to_string(s.playerData.balance));
    if (engine::Text* t = _diamondBalanceView.Get()) t->SetText(std::to_string(s.playerData.diamond));
    if (engine::Text* t = _defaultBoxUpgrade.Get()) t->SetText("x" + std::to_string(s.killer.defaultUpgradeBox));
    if (engine::Text* t = _advancedBoxUpgrade.Get()) t->SetText("x" + std::to_string(s.killer.advancedUpgradeBox));
}

}  // namespace foundation
