// ZumbrelSings: a singing creature. It faces the line x = 0, earns its income every second while it
// stands in the world (rival creatures earn nothing), and pays what it earned into the wallet when
// the player walks into it. Its income carries the variant bonus, applied once in its life: at the
// first start of a creature fresh from a spawner; copies and restored creatures carry it already.
#pragma once

#include <string>

#include "singing_mode/items/ItemContracts.h"
#include "singing_mode/items/ItemSings.h"
#include "singing_mode/relay/TriggerHandlers.h"
#include "singing_mode/save/EggData.h"

namespace singing {

class ZumbrelSings final : public ItemSings, public ITriggerEnterHandler, public ISpawned {
public:
    ZumbrelData Data;
    int32_t _totalIncome = 0;  // earned and not yet collected; never saved
    engine::RoutineHandle incomeRoutine;
    // The record's income already carries the variant bonus.
    bool incomeHasBonus = false;

    // A placed creature becomes unbuyable.
    void OnGetFromPool() override { _canBuy = false; }
    // Placed: HasSpawned and the position recorded.
    void OnSpawnToGround() override;
    Variant GetVariant() const override { return Data.Variant; }
    // The sale price: MultipleValues of the base price.
    int32_t GetPrice() const override { return MultipleValues(_price); }
    // Rarity, pending coins, income per second and (not Default) variant lines.
    std::string GetTextOnDisplay() const override;
    // The record's GUID (given when empty): every creature is a slot of its own.
    std::string GetItemID() const override;

    // Collects the pending coins when the player (layer "Player") walks in.
    void HandleTriggerEnter(engine::Collider& other) override;
    bool HasSpawned() const override { return Data.HasSpawned; }
    void SetHasSpawned(bool value) { Data.HasSpawned = value; }

    // v + variant number × floor(Size × v), the product in single precision.
    int32_t MultipleValues(int32_t value) const;
    // The record keeps the size rounded to 0.01 (half to even); scale and label offset the exact one.
    void SetSize(float size);
    float GetSize() const { return Data.Size; }
    // Turns to face the line x = 0 (yaw +90 left of it, -90 otherwise).
    void FlipToGlobalXPos();
    // Paints the body in its variant's colour.
    void SetMaterials();
    // An own creature in the world shows its label and earns (once; a rival one does neither).
    void BeginEarning();

    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    void CopyStateTo(ItemSings& copy) const override;

private:
    void Initialize();
    engine::Routine IncomeComing();
    bool labelShown_ = false;
};

}  // namespace singing
