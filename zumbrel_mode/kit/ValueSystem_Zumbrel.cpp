/*
 * Credits and spends coins, diamonds and wins on one saved wallet, except that a competition scene
 * keeps its coins in localMoney. The static calls forward to the scene's instance; without one, a
 * credit outside the competition still reaches the saved record, while a spend is refused. The
 * instance methods change the stored number first and then let UpdateBalance rewrite the texts
 * from it, so the texts are never a source of the balance.
 */
#include "zumbrel_mode/kit/ValueSystem_Zumbrel.h"

#include <string>

#include "engine/animation/ParticleSystem.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "foundation/kit/Notices.h"
#include "foundation/participant/Player_Zumbrel.h"
#include "foundation/participant/PlayersManager_Zumbrel.h"
#include "foundation/save/YG2.h"
#include "foundation/texts/UTF_Zumbrel.h"
#include "foundation/wallets/WalletMath.h"
#include "zumbrel_mode/kit/StealRules.h"

namespace foundation {
namespace {

// Returns a reference into the save data, so assignments through it change the record in place;
// SaveProgress still has to follow.
YG::Wallet& SavedWallet() { return YG::YG2::saves.playerData.wallet; }

}  // namespace

void ValueSystem_Zumbrel::AddBalance(int32_t amount, ValueType type) {
    if (ValueSystem_Zumbrel* self = instance.Get()) {
        self->_AddBalance(amount, type);
        return;
    }
    // Without an instance there is no localMoney to credit, and adding the coins to the record
    // would mix competition earnings into the saved money. The refusal covers diamonds and wins
    // too.
    if (zumbrel::StealRules::IsCompetition()) {
        engine::Log::Error("[ValueSystem_Zumbrel] The competition scene holds no ValueSystem_Zumbrel; nothing is credited");
        return;
    }
    engine::Log::Warning("[ValueSystem_Zumbrel] The scene holds no ValueSystem_Zumbrel; the record is credited without it");
    YG::Wallet& w = SavedWallet();
    if (type == ValueType::Coin) w.money = AddToBalance(w.money, amount);
    if (type == ValueType::Diamond) w.diamonds = AddToBalance(w.diamonds, amount);
    if (type == ValueType::Win) w.wins = AddToBalance(w.wins, amount);
    YG::YG2::SaveProgress();
}

bool ValueSystem_Zumbrel::SubstractionBalance(int32_t amount, ValueType type) {
    if (ValueSystem_Zumbrel* self = instance.Get()) return self->_SubstractionBalance(amount, type);
    engine::Log::Error("[ValueSystem_Zumbrel] The scene holds no ValueSystem_Zumbrel; nothing is spent");
    return false;
}

void ValueSystem_Zumbrel::_AddBalance(int32_t amount, ValueType type) {
    YG::Wallet& w = SavedWallet();
    switch (type) {
        case ValueType::Win: w.wins = AddToBalance(w.wins, amount); break;
        case ValueType::Diamond: w.diamonds = AddToBalance(w.diamonds, amount); break;
        case ValueType::Coin:
            if (zumbrel::StealRules::IsCompetition())
                localMoney = AddToBalance(localMoney, amount);
            else
                w.money = AddToBalance(w.money, amount);
            break;
        default: break;
    }
    if ((type == ValueType::Diamond || type == ValueType::Coin) && amount > 0) {
        Notices::PlaySound(InterfaceSound::GetMoney);
        if (engine::ParticleSystem* particle = _moneyParticle.Get()) particle->Play();
    }
    // Listeners run after the balance has changed but before the texts and the save, so they read
    // the new number while the old text is still on screen.
    balanceChecked.Invoke();
    UpdateBalance();
    YG::YG2::SaveProgress();
}

bool ValueSystem_Zumbrel::_SubstractionBalance(int32_t amount, ValueType type) {
    YG::Wallet& w = SavedWallet();
    bool competitionCoins = type == ValueType::Coin && zumbrel::StealRules::IsCompetition();
    // Choosing the balance first lets one funds test and one subtraction serve the three
    // currencies. It stays null for a type without a balance here.
    int32_t* balance = nullptr;
    switch (type) {
        case ValueType::Win:
            engine::Log::Info("Check Win", this);
            balance = &w.wins;
            break;
        case ValueType::Diamond:
            engine::Log::Info("Check Diamonds", this);
            balance = &w.diamonds;
            break;
        case ValueType::Coin:
            engine::Log::Info("Check Coin", this);
            balance = competitionCoins ? &localMoney : &w.money;
            break;
        default: break;
    }
    // The null test must come first because the second test dereferences the pointer. A balance
    // equal to the price is enough: 50 coins pay for 50 and leave 0.
    if (!balance || *balance < amount) {
        Notices::ShowMessage_Zumbrel(UTF_Zumbrel::ReadLanguageDirectory(_noMoney));
        return false;
    }
    *balance = AddToBalance(*balance, -int64_t(amount));
    UpdateBalance();
    // The competition's coins live in the scene only.
    if (competitionCoins) return true;
    YG::YG2::SaveProgress();
    if (type == ValueType::Coin) balanceChecked.Invoke();
    return true;
}

void ValueSystem_Zumbrel::UpdateBalance() {
    const YG::Wallet& w = SavedWallet();
    if (zumbrel::StealRules::IsCompetition()) {
        if (engine::Text* t = _balanceView_money.Get()) t->SetText("$" + std::to_string(localMoney));
        // This copy does not depend on the money text, so the real player's number stays current
        // in a scene that has no such text.
        if (PlayersManager_Zumbrel* players = PlayersManager_Zumbrel::instance.Get())
            if (zumbrel::Player_Zumbrel* real = players->realPlayer.Get()) real->localMoney = localMoney;
    } else if (engine::Text* t = _balanceView_money.Get()) {
        t->SetText("$" + std::to_string(w.money));
    }
    // Diamonds and wins come from the record in both modes; only coins have a separate competition
    // balance.
    if (engine::Text* t = _balanceView_diamonds.Get()) t->SetText(std::to_string(w.diamonds));
    if (engine::Text* t = _balanceView_wins.Get()) t->SetText(std::to_string(w.wins));
}

}  // namespace foundation
