// What a watched rewarded ad pays into: the wallets, the course, round and base managers, the timed
// bonuses, secrets, steals and the presents of every mode. Each is an interface here that the mode's
// own component implements beside engine::Behaviour (`class ValueSystem : public engine::Behaviour,
// public services::IValueSystem`); the reward dispatch finds the scene's one instance when the
// reward arrives, so a mode that is not loaded (or not built yet) simply reads as missing.
#pragma once

#include <string>

#include "foundation/targets/TargetRef.h"

namespace services {

// The Zumbrel mode's timed bonuses (the mode's own type; stored values).
enum class BonusType_Zumbrel { MoneyX2 = 0, LuckyX2 = 1, Strength = 2 };

// The hub-era wallet of the scene (ValueSystem). Each credit goes into the save record and saves.
class IValueSystem {
public:
    virtual ~IValueSystem() = default;
    virtual void AddCoins(int amount) = 0;
    virtual void AddDiamonds(int amount) = 0;
};

// The Drevik climb's wallet (ValueSystem_Drevik).
class IValueSystem_Drevik {
public:
    virtual ~IValueSystem_Drevik() = default;
    virtual void AddCoins(int amount) = 0;
};

// The course the player just finished (CheckpointManager): its reward per finish.
class ICheckpointManager {
public:
    virtual ~ICheckpointManager() = default;
    virtual int rewardCoin() const = 0;
    virtual int rewardDiamond() const = 0;
};

// The hide-and-seek game (HSCore): coins collected in this game.
class IHSCore {
public:
    virtual ~IHSCore() = default;
    virtual int CoinCollectAmount() const = 0;
};

// The killer round (KillerCore): coins collected in this round (the round spells its field so).
class IKillerCore {
public:
    virtual ~IKillerCore() = default;
    virtual int coinCollectAmonut() const = 0;
};

// A base of the Zumbrel mode (Base_Zumbrel).
class IBase_Zumbrel {
public:
    virtual ~IBase_Zumbrel() = default;
    // Starts a new lock countdown of durationSeconds; with save, the real player's saved lock time
    // grows first.
    virtual void LockBase(float durationSeconds, bool save) = 0;
    // Seconds left of the running lock; 0 ends the countdown on its next frame.
    virtual void SetLockTimer(float seconds) = 0;
};

// The Zumbrel mode's roster (PlayersManager_Zumbrel).
class IPlayersManager_Zumbrel {
public:
    virtual ~IPlayersManager_Zumbrel() = default;
    // The real player's own base; null when there is no real player or it has no base.
    virtual IBase_Zumbrel* RealPlayerMainBase() const = 0;
};

// The Zumbrel mode's timed bonuses (SessionInfo).
class ISessionInfo {
public:
    virtual ~ISessionInfo() = default;
    virtual void AddBonusType(BonusType_Zumbrel type) = 0;
    // The strength bonus runs now (a character starting meanwhile takes it too).
    virtual bool IsStrengthActive() const { return false; }
};

// A secret pickup waiting for its reward (Secret).
class ISecret {
public:
    virtual ~ISecret() = default;
    virtual void CompletePickUp() = 0;
};

// An egg of the singing mode (Egg).
class IEgg {
public:
    virtual ~IEgg() = default;
};

// The singing mode's item texts (ItemCanvasSystem): hands an egg to the player.
class IItemCanvasSystem {
public:
    virtual ~IItemCanvasSystem() = default;
    virtual void PickUpEgg(IEgg& egg) = 0;
};

// The action zone of a placed creature of the singing mode (UIEquipZone).
class IUIEquipZone {
public:
    virtual ~IUIEquipZone() = default;
    virtual void PickUpMeme() = 0;
};

// The hub's clothes (ClothManager): rewards grant clothing items by id.
class IClothManager {
public:
    virtual ~IClothManager() = default;
    virtual bool HasCloth(int id) const = 0;
    // Adds the item to the owned clothes (nothing when owned); with equip, dresses the player too.
    // Not saved by itself.
    virtual void AddCloth(int id, bool equip) = 0;
    // The id of entry `index` of the cloth catalogue, or -1 when there is no such entry.
    virtual int CatalogueClothId(int index) const { return -1; }
};

// The rewarded-ad service as a mode asks it (RewardedAD): the object a steal reward acts on, then
// the ad under its reward id.
class IRewardedAd {
public:
    virtual ~IRewardedAd() = default;
    virtual void SetStealEgg(IEgg* egg) = 0;
    virtual void SetStealZumbrel(IUIEquipZone* zone) = 0;
    virtual void MyRewardAdvShow(const std::string& id) = 0;
    // The secret the next request completes ("secret_reward").
    virtual void SetSecret(ISecret*) {}
    // An ad asked for `secret` is on screen now (its reward may still come).
    virtual bool IsSecretPending(const ISecret&) const { return false; }
};

// A chain of free presents; each mode has its own (the tag tells them apart).
template <class Tag>
class IPresents {
public:
    virtual ~IPresents() = default;
    // Grants present `index` (checks its own range).
    virtual void GetPresent(int index) = 0;
};
using IPresentsManager_default = IPresents<struct DefaultPresentsTag>;
using IPresentsManager = IPresents<struct ZumbrelPresentsTag>;
using IPresentsManager_Drevik = IPresents<struct DrevikPresentsTag>;
using IPresentsManager_SingsZumbrel = IPresents<struct SingsZumbrelPresentsTag>;

// The real player's own base in the loaded Zumbrel scene, or null.
inline IBase_Zumbrel* FindRealPlayerMainBase(const engine::World& world) {
    IPlayersManager_Zumbrel* roster = FindInScene<IPlayersManager_Zumbrel>(world);
    return roster ? roster->RealPlayerMainBase() : nullptr;
}

}  // namespace services
