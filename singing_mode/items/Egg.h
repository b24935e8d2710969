// Egg: spawned onto a conveyor, bought into the inventory bar, placed on the ground, hatched on a
// one-second countdown that also runs while the game is closed (the loader catches it up), and
// opened into a singing creature by the ZumbrelSpawner on its own object.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "foundation/targets/RewardTargets.h"
#include "singing_mode/items/ItemContracts.h"
#include "singing_mode/items/ItemSings.h"
#include "singing_mode/save/EggData.h"

namespace engine {
class Clock;
}

namespace singing {

class Egg final : public ItemSings,
                  public IConveyorMovable,
                  public ITimer,
                  public IBuyable,
                  public ISpawned,
                  public services::IEgg {
public:
    EggData Data;

    // ---- ItemSings -------------------------------------------------------------------------------
    void OnReturnToPool() override;
    // Placed: HasSpawned and the position recorded.
    void OnSpawnToGround() override;
    Variant GetVariant() const override { return Data.Variant; }
    // OpenPrice once placed, else the price.
    int32_t GetPrice() const override { return Data.HasSpawned ? Data.OpenPrice : _price; }
    // By state: "{n} s" / "!" while counting, nothing once placed and ready, else variant, rarity,
    // kind and price lines.
    std::string GetTextOnDisplay() const override;
    // Kind, rarity and variant names ("RareEpicGolden"): eggs alike stack in one bar slot.
    std::string GetItemID() const override;

    // ---- conveyor --------------------------------------------------------------------------------
    void MoveToTargetOnConveyor(const engine::Vector3& target, float speed) override;
    void SetConveyor(IConveyor* conveyor) override;
    void SetIsOnConveyor(bool value) override { isOnConveyor_ = value; }
    bool IsOnConveyor() const { return isOnConveyor_; }

    // ---- countdown -------------------------------------------------------------------------------
    bool HasActiveTimer() const override { return Data.HasActiveTimer; }
    // Starts the countdown and shows the label.
    void ActivateTimer() override;
    // Takes the whole seconds since the record's stamp off SpawnTimer (a stamp in the future takes
    // nothing; a bad one is logged) and stamps the record now.
    void GetOfflineTime(const engine::Clock& clock);

    // ---- buying ----------------------------------------------------------------------------------
    bool CanBuy() const override { return _canBuy; }
    bool SetCanBuy(bool value) { return _canBuy = value; }
    // After the caller took payment: a placed own egg opens; an egg from the belt is only logged
    // (the caller moves it into the bar).
    void Buy() override;
    bool HasSpawned() const override { return Data.HasSpawned; }
    void SetHasSpawned(bool value) { Data.HasSpawned = value; }
    const std::string& GetItemName() const { return _itemName; }
    // Drops the egg's saved record and hatches its creature here (rival eggs open nothing).
    void OpenEgg();

    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    void CopyStateTo(ItemSings& copy) const override;

private:
    engine::Routine Timer();
    IConveyor* Conveyor() const;

    bool isOnConveyor_ = false;
    engine::Ref<engine::Component> conveyor_;  // the IConveyor that moves it
    engine::RoutineHandle timerRoutine_;
};

}  // namespace singing
