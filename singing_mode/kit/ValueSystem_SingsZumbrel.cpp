/*
 * Changes the coin balance held in the saved record and reflects it on screen. The static calls
 * pass to the scene's instance, whose members write the record, refresh the text and then save. No
 * second copy of the balance is kept here, so the text is always rebuilt from the record.
 */
#include "singing_mode/kit/ValueSystem_SingsZumbrel.h"

#include <string>

#include "engine/animation/ParticleSystem.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "foundation/kit/Notices.h"
#include "foundation/save/YG2.h"
#include "foundation/texts/UTF_Zumbrel.h"
#include "foundation/wallets/WalletMath.h"

namespace singing {
namespace {

// Returns a reference, so assigning to the result writes straight into the record.
int32_t& Balance() { return YG::YG2::saves.playerData.balanceSingsZumbrel; }

}  // namespace

void ValueSystem_SingsZumbrel::AddBalance(int32_t amount, foundation::ValueType type) {
    if (ValueSystem_SingsZumbrel* self = instance.Get()) {
        self->_AddBalance(amount, type);
        return;
    }
    engine::Log::Warning("[ValueSystem_SingsZumbrel] The scene holds no ValueSystem_SingsZumbrel; the record is credited without it");
    if (type == foundation::ValueType::Coin) Balance() = foundation::AddToBalance(Balance(), amount);
    YG::YG2::SaveProgress();
}

bool ValueSystem_SingsZumbrel::SubstractionBalance(int32_t amount, foundation::ValueType type) {
    if (ValueSystem_SingsZumbrel* self = instance.Get()) return self->_SubstractionBalance(amount, type);
    engine::Log::Error("[ValueSystem_SingsZumbrel] The scene holds no ValueSystem_SingsZumbrel; nothing is spent");
    return false;
}

void ValueSystem_SingsZumbrel::_AddBalance(int32_t amount, foundation::ValueType type) {
    if (type == foundation::ValueType::Coin) {
        int32_t before = Balance();
        Balance() = foundation::AddToBalance(before, amount);
        engine::Log::Info(foundation::BalanceChangeLine(before, Balance(), '+', amount), this);
        // An amount of 0 or less still goes through the balance arithmetic and the save, but
        // without sound or particle.
        if (amount > 0) {
            foundation::Notices::PlaySound(foundation::InterfaceSound::GetMoney);
            if (engine::ParticleSystem* particle = _moneyParticle.Get()) particle->Play();
        }
    }
    UpdateBalance();
    YG::YG2::SaveProgress();
}

bool ValueSystem_SingsZumbrel::_SubstractionBalance(int32_t amount, foundation::ValueType type) {
    // This must precede the balance test, which any negative amount would pass: spending -50 from
    // 100 would raise the balance to 150.
    if (amount < 0) {
        engine::Log::Error("[ValueSystem_SingsZumbrel] A spend of a negative amount is refused", this);
        return false;
    }
    // A type other than Coin ends in the same no-money toast, however large the balance is.
    if (type != foundation::ValueType::Coin || Balance() < amount) {
        foundation::Notices::ShowMessage_Zumbrel(foundation::UTF_Zumbrel::ReadLanguageDirectory(_noMoney));
        return false;
    }
    int32_t before = Balance();
    Balance() = foundation::AddToBalance(before, -int64_t(amount));
    engine::Log::Info(foundation::BalanceChangeLine(before, Balance(), '-', amount), this);
    UpdateBalance();
    YG::YG2::SaveProgress();
    return true;
}

void ValueSystem_SingsZumbrel::UpdateBalance() {
    if (engine::Text* t = _balanceView_money.Get()) t->SetText("$" + std::to_string(Balance()));
}

}  // namespace singing
