// Stand-ins for every mode object a reward pays into. Each writes what it was asked to do into a
// journal ("hub +1000 coins", "base lock 600 save"), so a test sees exactly what a reward did.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "foundation/targets/RewardTargets.h"

namespace rewards_testing {

// Points at a vector owned by the running test and is null between tests. It is inline, so all
// sources that include this header share one pointer.
inline std::vector<std::string>* g_journal = nullptr;
// Without a journal the line is dropped, so the fakes also work in a test that does not record.
inline void Note(std::string line) {
    if (g_journal) g_journal->push_back(std::move(line));
}

class FakeHubWallet final : public engine::Behaviour, public services::IValueSystem {
public:
    void AddCoins(int amount) override { Note(fmt::format("hub +{} coins", amount)); }
    void AddDiamonds(int amount) override { Note(fmt::format("hub +{} diamonds", amount)); }
};

class FakeDrevikWallet final : public engine::Behaviour, public services::IValueSystem_Drevik {
public:
    void AddCoins(int amount) override { Note(fmt::format("drevik +{} coins", amount)); }
};

// Only supplies amounts. The dispatcher triples them, so reward "2" shows up as 21 coins and 6
// diamonds in the hub wallet.
class FakeCourse final : public engine::Behaviour, public services::ICheckpointManager {
public:
    int rewardCoin() const override { return 7; }
    int rewardDiamond() const override { return 2; }
};

// The amount is paid as it stands. It differs from the 55 of the killer round, so a mix-up of the
// two would show in the journal.
class FakeHideAndSeek final : public engine::Behaviour, public services::IHSCore {
public:
    int CoinCollectAmount() const override { return 40; }
};

class FakeKillerRound final : public engine::Behaviour, public services::IKillerCore {
public:
    int coinCollectAmonut() const override { return 55; }
};

// Lines begin with the object's name because a scene can hold several bases, such as "own base"
// and "rival base". Whole seconds print without decimals: "own base lock 600 save".
class FakeBase final : public engine::Behaviour, public services::IBase_Zumbrel {
public:
    void LockBase(float seconds, bool save) override { Note(fmt::format("{} lock {}{}", name(), seconds, save ? " save" : "")); }
    void SetLockTimer(float seconds) override { Note(fmt::format("{} timer {}", name(), seconds)); }
};

class FakeRoster final : public engine::Behaviour, public services::IPlayersManager_Zumbrel {
public:
    // Left unset, it makes a roster whose real player has no base, which a test uses as a case of
    // its own.
    services::TargetRef<services::IBase_Zumbrel> mainBase;
    services::IBase_Zumbrel* RealPlayerMainBase() const override { return mainBase.Get(); }
};

class FakeBonuses final : public engine::Behaviour, public services::ISessionInfo {
public:
    void AddBonusType(services::BonusType_Zumbrel type) override {
        // The order must match the enum, whose value is used as the index; a new bonus type needs
        // its name at the same place.
        const char* names[] = {"MoneyX2", "LuckyX2", "Strength"};
        Note(std::string("bonus ") + names[int(type)]);
    }
};

class FakeSecret final : public engine::Behaviour, public services::ISecret {
public:
    void CompletePickUp() override { Note("secret completed"); }
};

class FakeEgg final : public engine::Behaviour, public services::IEgg {};

class FakeItemCanvas final : public engine::Behaviour, public services::IItemCanvasSystem {
public:
    void PickUpEgg(services::IEgg& egg) override {
        // The interface is cast across to the component side of the same object to reach its name.
        // A cast to a reference throws std::bad_cast if the egg is not a component.
        Note("picked up " + dynamic_cast<engine::Component&>(egg).name());
    }
};

class FakeZone final : public engine::Behaviour, public services::IUIEquipZone {
public:
    void PickUpMeme() override { Note("creature of " + name() + " picked up"); }
};

// One fake serves the four present managers, since each has the same GetPresent(int). They are
// told apart by object name: "zumbrel present 3" against "drevik present 2".
template <class I>
class FakePresents final : public engine::Behaviour, public I {
public:
    void GetPresent(int index) override { Note(fmt::format("{} present {}", name(), index)); }
};

// One object carrying a component of type T, named `name`.
template <class T>
T* Make(engine::World& world, const char* name) {
    return world.CreateGameObject(name)->AddComponent<T>();
}

// Every scene manager a reward may look for, as one Zumbrel-and-hub scene would never have them
// all at once. Returns the real player's base.
inline FakeBase* MakeAllManagers(engine::World& w) {
    Make<FakeHubWallet>(w, "HubWallet");
    Make<FakeDrevikWallet>(w, "DrevikWallet");
    Make<FakeCourse>(w, "Course");
    Make<FakeHideAndSeek>(w, "HideAndSeek");
    Make<FakeKillerRound>(w, "Killer");
    // Kept in a variable because the roster on the next line must point at it, and because tests
    // may need it.
    FakeBase* own = Make<FakeBase>(w, "own base");
    Make<FakeRoster>(w, "Roster")->mainBase = own;
    Make<FakeBonuses>(w, "Bonuses");
    Make<FakeItemCanvas>(w, "ItemCanvas");
    Make<FakePresents<services::IPresentsManager_default>>(w, "default");
    Make<FakePresents<services::IPresentsManager>>(w, "zumbrel");
    Make<FakePresents<services::IPresentsManager_Drevik>>(w, "drevik");
    Make<FakePresents<services::IPresentsManager_SingsZumbrel>>(w, "singing");
    return own;
}

}  // namespace rewards_testing
